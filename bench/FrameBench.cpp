// One frame of play with 500 crates: the game world's fixed step (phases
// and the Box2D step) against raw Box2D stepping the same bodies, and one
// whole frame (update and lit rendering under Mesa) as a share of the 16.7 ms
// a frame may take at 60 frames a second. Prints both ratios of the medians
// at the end.
//
// The frame needs a display (it opens an SDL window); without one it is
// skipped with a message and only the world step is measured. Run from the
// data folder (scripts/bench does) so that the game's shaders are found.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <GL/glew.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "RatioReporter.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/world/PhaseContext.h"
#include "geometry/world/WorldObject.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/opengl/Viewport.h"
#include "graphics/render/LightingPass.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/RenderView.h"
#include "graphics/render/ShapeListRenderable.h"
#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TextureObject.h"

using namespace Project;
using Project::Math::Vector2;
using Project::Spatial::AlignedBox2D;

namespace {

const int columns = 25;
const int rows = 20;  // 500 crates
const double crateSize = 16;   // world units
const double spacing = 24;     // between crate centres
const double gravity = -640;   // world units per second squared: 10 in Box2D
const int stepsPerRun = 120;   // two seconds of play from a fresh scene
const std::int32_t stepMs = 17;  // the game's fixed step
const double frameBudgetMs = 1000.0 / 60.0;
// What the step and the frame may take at most.
const double targetStepRatio = 1.15;
const double targetFrameShare = 0.20;  // of the frame budget, on a quiet machine
const int windowWidth = 800;
const int windowHeight = 600;
const char* const shaderList = "shaders/shaderList.txt";

Vector2 crateStart(int i) { return Vector2((i % columns - columns / 2) * spacing, 40 + (i / columns) * spacing); }

AlignedBox2D groundBox() { return AlignedBox2D(Vector2(-400, -32), Vector2(400, 0)); }

// A crate as a level object holds it: a dynamic body made when it joins the
// world, a check before each step (phase 2) and its sprite moved to the body
// once a frame (phase 6).
class Crate : public World::WorldObject {
public:
    Crate(const Vector2& start, const std::shared_ptr<Texture::Sprite>& sprite) : start(start) {
        if (sprite) {
            renderable = std::make_shared<Render::PhysicsBodySpriteRenderable>();
            renderable->setSprite(sprite);
            renderable->getRenderState().setDepth(5);
        }
    }

    bool inPhase2() const override { return true; }
    bool inPhase6() const override { return true; }

    void addedToWorld(World::GameWorld& world) override {
        Physics::BodyDef def;
        def.setType(b2_dynamicBody).setPosition(start);
        body = world.getPhysicsWorld().createBody(def);
        Physics::FixtureDef fixture;
        fixture.setDensity(1);
        body->addShape(AlignedBox2D(crateSize, crateSize, Vector2()), fixture);
        if (renderable) {
            renderable->setBody(body);
            world.addRenderable(renderable, false);
        }
    }
    // A crate that fell off the world would be put back.
    void updatePhase2(World::PhaseContext&) override {
        if (body->getPosition().y() < -10000) body->setPosition(start);
    }
    void updatePhase6(World::PhaseContext&) override {
        if (renderable) renderable->syncToBody(false);
    }

private:
    Vector2 start;
    std::shared_ptr<Physics::PhysicsBody> body;
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> renderable;
};

// The settings the world reads: gravity only.
std::shared_ptr<Setting::SettingManager> benchSettings() {
    static std::shared_ptr<Setting::SettingManager> settings;
    if (!settings) {
        settings = std::make_shared<Setting::SettingManager>("");
        settings->set("physics.gravityAccel", Setting::SettingValue(gravity));
        Setting::SettingManager::setInstance(settings);
    }
    return settings;
}

std::unique_ptr<World::GameWorld> makeWorld(const std::shared_ptr<Texture::Sprite>& sprite) {
    benchSettings();
    std::unique_ptr<World::GameWorld> world(new World::GameWorld());
    world->addStaticShape(groundBox(), Physics::FixtureDef());
    for (int i = 0; i < columns * rows; ++i) world->addObject(std::make_shared<Crate>(crateStart(i), sprite), true);
    return world;
}

// One fixed step in the game loop's order.
void stepWorld(World::GameWorld& world) {
    const Timing::Time step(stepMs);
    world.runFixedStep(step, step);
}

// The same bodies in a bare Box2D world, in physics units (64 world units).
std::unique_ptr<b2World> makeRawWorld() {
    std::unique_ptr<b2World> world(new b2World(b2Vec2(0, static_cast<float>(gravity / 64))));
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(400.0f / 64, 16.0f / 64, b2Vec2(0, -16.0f / 64), 0);
    b2FixtureDef groundFixture;
    groundFixture.shape = &groundShape;
    ground->CreateFixture(&groundFixture);
    b2PolygonShape crateShape;
    crateShape.SetAsBox(static_cast<float>(crateSize / 2 / 64), static_cast<float>(crateSize / 2 / 64));
    for (int i = 0; i < columns * rows; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        Vector2 start = crateStart(i);
        def.position.Set(static_cast<float>(start.x() / 64), static_cast<float>(start.y() / 64));
        b2FixtureDef fixture;
        fixture.shape = &crateShape;
        fixture.density = 1;
        world->CreateBody(&def)->CreateFixture(&fixture);
    }
    return world;
}

// Both step benchmarks run the same two seconds from a fresh scene each
// iteration, so that they meet the same contacts and the same sleeping.
void BM_GameWorldStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<World::GameWorld> world = makeWorld(nullptr);
        state.ResumeTiming();
        for (int i = 0; i < stepsPerRun; ++i) stepWorld(*world);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * stepsPerRun);
}

void BM_RawBox2DStep(benchmark::State& state) {
    const float seconds = static_cast<float>(stepMs / 1000.0);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<b2World> world = makeRawWorld();
        state.ResumeTiming();
        for (int i = 0; i < stepsPerRun; ++i) world->Step(seconds, 10, 6);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * stepsPerRun);
}

// A 4 x 4 texture standing for a crate's image, made in memory.
class CrateTexture : public Texture::TextureObject {
public:
    CrateTexture() : name(0) {
        std::vector<unsigned char> pixels(4 * 4 * 4, 200);
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    ~CrateTexture() override { glDeleteTextures(1, &name); }
    double getWidth() const override { return crateSize; }
    double getHeight() const override { return crateSize; }
    bool isLoaded() const override { return true; }
    bool bind(uint32_t target) override {
        glBindTexture(target, name);
        return true;
    }

private:
    GLuint name;
};

// The window, the shaders and a lit scene: 500 crate sprites behind two
// lights, one light in front of them, and a shape list of lamps.
struct FrameScene {
    std::shared_ptr<Shader::GlobalShaderManager> shaders;
    std::shared_ptr<Texture::Sprite> sprite;
    std::unique_ptr<World::GameWorld> world;
    std::vector<std::shared_ptr<Render::ShapeListRenderable>> extras;
    OpenGL::Viewport viewport;
    std::shared_ptr<OpenGL::Camera2D> camera;
    Render::RenderLayerRegistry registry;
    Render::RenderView view;
    std::unique_ptr<Render::LightingPass> pass;
    bool lit;

    FrameScene() : viewport(0, 0, windowWidth, windowHeight), lit(false) {
        shaders = std::make_shared<Shader::GlobalShaderManager>();
        Shader::GlobalShaderManager::setInstance(shaders);
        lit = shaders->loadShaderList(shaderList) && shaders->hasProfile("flatLighting");
        sprite = std::make_shared<Texture::Sprite>("crate");
        sprite->setTexture(std::make_shared<CrateTexture>());
        sprite->setTextureWidth(crateSize);
        sprite->setTextureHeight(crateSize);
        world = makeWorld(sprite);
        addLight(Vector2(-150, 200), 220, 1);
        addLight(Vector2(150, 300), 220, 1);
        addLight(Vector2(0, 100), 120, 10);
        auto lamps = std::make_shared<Render::ShapeListRenderable>();
        for (int i = 0; i < 20; ++i) lamps->addShape(Spatial::Circle(Vector2(-380 + 40 * i, 560), 12), nullptr);
        lamps->getRenderState().setDepth(3);
        world->addRenderable(lamps, false);
        extras.push_back(lamps);
        camera = std::make_shared<OpenGL::Camera2D>();
        camera->setSize(windowWidth, windowHeight);
        camera->setCenter(Vector2(0, 260));
        view.setRegistry(&registry);
        view.setViewport(&viewport);
        view.setCamera(camera.get());
        view.setAmbientLight(OpenGL::Color(0.3f, 0.3f, 0.3f, 1));
        pass.reset(new Render::LightingPass());
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    ~FrameScene() {
        registry.clearLayers();
        pass.reset();
        world.reset();
        extras.clear();
        sprite.reset();
        shaders.reset();
    }

    void addLight(const Vector2& centre, double radius, double depth) {
        auto light = std::make_shared<Render::ShapeListRenderable>();
        light->addShape(Spatial::Circle(centre, radius), nullptr);
        light->getRenderState().getColorPack().setMainColor(OpenGL::Color(1, 0.9f, 0.7f, 0.8f));
        light->getRenderState().setLayer(Render::RenderState::lightLayer);
        light->getRenderState().setDepth(depth);
        world->addRenderable(light, false);
        extras.push_back(light);
    }

    // One frame as the game loop runs it: a fixed step, the visual phase,
    // the light buffer, the background, the lit world, everything finished
    // on the GPU.
    void frame() {
        stepWorld(*world);
        world->runPhase(World::EffectPhase, Timing::Time(stepMs));
        registry.setLayerObjects(camera);
        world->submitRenderables(registry);
        pass->prepare(view);
        glClearColor(0.1f, 0.1f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        pass->render(view);
        registry.clearLayers();
        registry.clearLayerObjects();
        glFinish();
    }
};

bool displayAvailable = false;

void BM_Frame(benchmark::State& state) {
    FrameScene scene;
    if (!scene.lit) state.SetLabel("no flatLighting shader: fixed pipeline");
    for (auto _ : state) scene.frame();
}

BENCHMARK(BM_GameWorldStep)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime()->Apply(Bench::repeated);
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime()->Apply(Bench::repeated);

// The picture after the same two seconds of play as a step benchmark runs.
int dumpFrame(const std::string& path) {
    if (!Bench::openBenchWindow(windowWidth, windowHeight)) {
        std::printf("FrameBench: no display available, nothing drawn.\n");
        return 1;
    }
    bool written = false;
    {
        FrameScene scene;
        for (int i = 0; i < stepsPerRun; ++i) scene.frame();
        written = Bench::writeWindowPixels(path, windowWidth, windowHeight);
    }
    SDL_Quit();
    if (!written) std::printf("FrameBench: could not write %s\n", path.c_str());
    return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dumpPath = Bench::takeDumpArgument(argc, argv);
    if (!dumpPath.empty()) return dumpFrame(dumpPath);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    displayAvailable = Bench::openBenchWindow(windowWidth, windowHeight);
    if (displayAvailable) {
        // Mesa draws on worker threads: only the wall clock sees it all.
        benchmark::RegisterBenchmark("BM_Frame", BM_Frame)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0)
            ->UseRealTime()
            ->Apply(Bench::repeated);
    } else {
        std::printf("FrameBench: no display available, the frame benchmark is skipped "
                    "(run it under X or xvfb-run); the world step is still measured.\n");
    }
    Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (displayAvailable) SDL_Quit();

    double game = reporter.time("BM_GameWorldStep");
    double raw = reporter.time("BM_RawBox2DStep");
    double frame = reporter.time("BM_Frame");
    if (game > 0 && raw > 0) {
        std::printf("\ngame world step / raw Box2D step (500 bodies): %.3fx the time, medians of %d runs "
                    "(target: at most %.2fx; %.2fx the target)\n",
                    game / raw, Bench::repetitions, targetStepRatio, game / raw / targetStepRatio);
    }
    if (frame > 0) {
        const double share = frame / frameBudgetMs;
        std::printf("one frame (update + render, 500 bodies): %.2f ms, %.0f%% of the %.1f ms frame budget, median of "
                    "%d runs (target: at most %.0f%% on a quiet machine; %.2fx the target)\n",
                    frame, 100.0 * share, frameBudgetMs, Bench::repetitions, 100.0 * targetFrameShare,
                    share / targetFrameShare);
    }
    return 0;
}
