// The background-light pass of a level: 8 lights among 50 floating blocks
// (200 wall edges that cast shadows) on a 1024 x 768 window, as a share of
// the 16.7 ms a frame may take at 60 frames a second, and against the same
// lights with nothing to cast a shadow. Prints both at the end.
//
// Needs a display (it opens an SDL window) and the game's shaders: run it
// from the data folder (scripts/bench does), under X or xvfb-run.

#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "RatioReporter.h"
#include "effect/BGLightManager.h"
#include "effect/BGLightRenderer.h"
#include "effect/BGLightSource.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/opengl/ColorGL.h"
#include "graphics/opengl/Viewport.h"
#include "graphics/shader/GlobalShaderManager.h"

using namespace Project;
using Project::Math::Vector2;

namespace {

const int windowWidth = 1024;
const int windowHeight = 768;
const double viewHeight = 800;  // world units, as the game's first view area
const int lightCount = 8;
const int blockCount = 50;  // four edges each
const double frameBudgetMs = 1000.0 / 60.0;
// The share of the frame budget the pass may take at most, on a quiet machine.
const double targetShare = 0.12;
const OpenGL::Color background(0.08f, 0.09f, 0.13f, 1.0f);

struct Scene {
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Shader::GlobalShaderManager> shaders;
    std::shared_ptr<World::GameWorld> world;
    std::shared_ptr<TWRender::BGLightManager> manager;
    std::unique_ptr<TWRender::BGLightRenderer> renderer;
    std::vector<std::unique_ptr<TWRender::BGLightSource>> lights;
    OpenGL::Camera2D camera;
    OpenGL::Viewport viewport;
    bool ready;

    explicit Scene(bool shadows) : viewport(0, 0, windowWidth, windowHeight), ready(false) {
        settings = std::make_shared<Setting::SettingManager>("");
        Setting::SettingManager::setInstance(settings);
        shaders = std::make_shared<Shader::GlobalShaderManager>();
        Shader::GlobalShaderManager::setInstance(shaders);
        const bool shaded = shaders->loadShaderList("shaders/shaderList.txt") && shaders->hasProfile("lightRadius");
        world = std::make_shared<World::GameWorld>();
        World::GameWorld::setInstance(world);
        manager = std::make_shared<TWRender::BGLightManager>();
        TWRender::BGLightManager::setInstance(manager);
        renderer.reset(new TWRender::BGLightRenderer());
        ready = shaded && renderer->isReady();

        camera.setSize(viewHeight * windowWidth / windowHeight, viewHeight);
        camera.setCenter(Vector2(0, 0));
        const double halfWidth = camera.getHalfWidth(), halfHeight = camera.getHalfHeight();
        // Blocks of 24 x 24 on a loose grid over the view.
        Physics::FixtureDef def;
        def.getFilter().categoryBits = Collision::CategoryWall | (shadows ? Collision::CategoryShadow : 0);
        for (int i = 0; i < blockCount; ++i) {
            const double x = -halfWidth + (i % 10 + 0.5) * (2 * halfWidth / 10) + (i % 3) * 9;
            const double y = -halfHeight + (i / 10 + 0.5) * (2 * halfHeight / 5) + (i % 4) * 7;
            world->addStaticShape(Spatial::AlignedBox2D(24, 24, Vector2(x, y)), def);
        }
        // Lights between the blocks, some reaching past the view's edge.
        for (int i = 0; i < lightCount; ++i) {
            lights.emplace_back(new TWRender::BGLightSource());
            const double angle = i * 2.0 * 3.141592653589793 / lightCount;
            lights.back()->setPosition(Vector2(std::cos(angle) * halfWidth * 0.7 + 13, std::sin(angle) * halfHeight * 0.7));
            lights.back()->setRadius(300 + 20 * (i % 3));
            lights.back()->setBrightness(0.8);
        }
        glEnable(GL_BLEND);
    }

    ~Scene() {
        lights.clear();
        renderer.reset();
        manager.reset();
        world.reset();
        shaders.reset();
        settings.reset();
    }

    // The pass as the game loop runs it, finished on the GPU.
    void pass() {
        viewport.apply();
        camera.applyProjection();
        OpenGL::applyClearColor(background);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer->render(camera, viewport, background);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glFinish();
    }
};

void runPass(benchmark::State& state, bool shadows) {
    Scene scene(shadows);
    if (!scene.ready) {
        state.SkipWithError("no lightRadius shader or framebuffers");
        return;
    }
    for (auto _ : state) scene.pass();
}

void BM_BackgroundLights(benchmark::State& state) { runPass(state, true); }
void BM_BackgroundLightsWithoutShadows(benchmark::State& state) { runPass(state, false); }

// The picture of one pass with shadows.
int dumpPass(const std::string& path) {
    bool written = false;
    {
        Scene scene(true);
        if (scene.ready) {
            scene.pass();
            written = Bench::writeWindowPixels(path, windowWidth, windowHeight);
        }
    }
    SDL_Quit();
    if (!written) std::printf("BGLightBench: could not draw or write %s\n", path.c_str());
    return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dumpPath = Bench::takeDumpArgument(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!Bench::openBenchWindow(windowWidth, windowHeight)) {
        std::printf("BGLightBench: no display available, nothing measured (run it under X or xvfb-run).\n");
        return 0;
    }
    if (!dumpPath.empty()) return dumpPass(dumpPath);
    // Mesa draws on worker threads: only the wall clock sees it all.
    benchmark::RegisterBenchmark("BM_BackgroundLights", BM_BackgroundLights)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0)
        ->UseRealTime()
        ->Apply(Bench::repeated);
    benchmark::RegisterBenchmark("BM_BackgroundLightsWithoutShadows", BM_BackgroundLightsWithoutShadows)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0)
        ->UseRealTime()
        ->Apply(Bench::repeated);
    Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SDL_Quit();

    const double shadowed = reporter.time("BM_BackgroundLights");
    const double plain = reporter.time("BM_BackgroundLightsWithoutShadows");
    if (shadowed > 0) {
        const double share = shadowed / frameBudgetMs;
        std::printf("\nbackground lights (%d lights, %d shadow edges, %dx%d): %.2f ms, %.0f%% of the %.1f ms frame "
                    "budget, median of %d runs (target: at most %.0f%% on a quiet machine; %.2fx the target)\n",
                    lightCount, 4 * blockCount, windowWidth, windowHeight, shadowed, 100.0 * share, frameBudgetMs,
                    Bench::repetitions, 100.0 * targetShare, share / targetShare);
    }
    if (shadowed > 0 && plain > 0) {
        std::printf("with shadows / without: %.2fx the time (medians)\n", shadowed / plain);
    }
    return 0;
}
