// The background-light pass on a 64 x 64 window whose camera shows world
// units as pixels, world (0, 0) at pixel (32, 32), with the game's own
// "lightRadius" shader: how much light reaches each pixel, and what casts a
// shadow. Every case runs on a window with a stencil (the lights sum on the
// screen) and on one without (they sum in the renderer's buffer).
#include "graphics/render/RenderGLSupport.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effect/BGLightManager.h"
#include "effect/BGLightRenderer.h"
#include "effect/BGLightSource.h"
#include "effect/BGShadowEdgeDrawCallback.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"

using namespace Project;
using GLTest::readPixel;
using Project::Math::Vector2;
using Project::OpenGL::Color;
using Project::Spatial::AlignedBox2D;
using Project::TWRender::BGLightSource;
using RenderTest::integerState;

namespace {

// The parameter: the stencil bits the window is asked for.
class BGLightRendererGL : public RenderTest::RenderGLTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GLint stencilBits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
        if ((stencilBits >= 8) != (GetParam() >= 8)) {
            // A new window gets its visual only with the video system
            // started afresh.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
            SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, GetParam());
            openWindow(GLTest::windowSize, GLTest::windowSize);
            SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
            glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
        }
        ASSERT_EQ(GetParam() >= 8, stencilBits >= 8) << "the window has " << stencilBits << " stencil bits";
        RenderTest::RenderGLTest::SetUp();
        world = std::make_shared<World::GameWorld>();
        World::GameWorld::setInstance(world);
        manager = std::make_shared<TWRender::BGLightManager>();
        TWRender::BGLightManager::setInstance(manager);
        renderer.reset(new TWRender::BGLightRenderer());
        ASSERT_TRUE(renderer->isReady());
    }
    void TearDown() override {
        renderer.reset();
        lights.clear();
        bodies.clear();
        manager.reset();
        world.reset();
        RenderTest::RenderGLTest::TearDown();
    }

    BGLightSource& light(const Vector2& position, double radius, double brightness = 1) {
        lights.emplace_back(new BGLightSource());
        lights.back()->setPosition(position);
        lights.back()->setRadius(radius);
        lights.back()->setBrightness(brightness);
        return *lights.back();
    }

    std::shared_ptr<Physics::PhysicsBody> body(const Spatial::SpatialObject2D& shape, std::uint16_t category,
                                               bool sensor = false) {
        bodies.push_back(world->getPhysicsWorld().createBody(Physics::BodyDef()));
        Physics::FixtureDef def;
        def.getFilter().categoryBits = category;
        def.setSensor(sensor);
        bodies.back()->addShape(shape, def);
        return bodies.back();
    }

    // One pass over a screen cleared to grey (value background).
    void draw(int background = 0) {
        const float grey = background / 255.0f;
        glClearColor(grey, grey, grey, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        viewport.apply();
        camera->applyProjection();
        renderer->render(*camera, viewport, Color(grey, grey, grey, 1));
    }

    // The light's shader value at the centre of pixel (x, y), 0 to 255.
    static double expected(const BGLightSource& light, int x, int y) {
        const Vector2 centre(x + 0.5 - 32, y + 0.5 - 32);
        const double left = std::max(0.0, 1.0 - centre.distanceTo(light.getPosition()) / light.getRadius());
        return 255.0 * left * left * light.getBrightness();
    }

    static Vector2 worldOf(int x, int y) { return Vector2(x + 0.5 - 32, y + 0.5 - 32); }

    std::shared_ptr<World::GameWorld> world;
    std::shared_ptr<TWRender::BGLightManager> manager;
    std::unique_ptr<TWRender::BGLightRenderer> renderer;
    std::vector<std::unique_ptr<BGLightSource>> lights;
    std::vector<std::shared_ptr<Physics::PhysicsBody>> bodies;
};

TEST_P(BGLightRendererGL, LightFallsOffOverItsRadiusTintedByTheLightColour) {
    BGLightSource& lamp = light(Vector2(-8, 0), 30);
    renderer->setLightColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
    for (double brightness : {1.0, 0.5}) {
        SCOPED_TRACE(brightness);
        lamp.setBrightness(brightness);
        draw();
        for (int x : {24, 30, 36, 44, 50, 60}) {
            SCOPED_TRACE(x);
            const double value = expected(lamp, x, 32);
            EXPECT_NEAR(value, readPixel(x, 32)[0], 3.0);
            EXPECT_NEAR(value * 0.5, readPixel(x, 32)[1], 3.0);
            EXPECT_EQ(0, readPixel(x, 32)[2]);
        }
    }
    EXPECT_EQ(0, readPixel(60, 32)[0]);  // beyond the radius

    // Two lights add up.
    lamp.setBrightness(1);
    renderer->setLightColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    BGLightSource& other = light(Vector2(8, 0), 30);
    draw();
    const double sum = expected(lamp, 32, 32) + expected(other, 32, 32);
    ASSERT_GT(sum, 255.0);
    EXPECT_NEAR(255.0, readPixel(32, 32)[0], 1.0);
}

// On a background the lights saturate before the tint: each pixel is
// background + tint x min(sum, 1), not the tint of each light added up,
// wherever on the row and the column through the centre it lies.
TEST_P(BGLightRendererGL, OverlappingLightsSaturateBeforeTheTint) {
    const struct {
        const char* name;
        std::vector<Vector2> positions;
        double brightness;
    } cases[] = {
        {"two bright lights", {Vector2(-8, 0), Vector2(8, 0)}, 1.0},
        {"three lights past 1 only together", {Vector2(-2, 0), Vector2(2, 0), Vector2(0, 3)}, 0.45},
        {"a row of five", {Vector2(-24, 0), Vector2(-12, 0), Vector2(0, 0), Vector2(12, 0), Vector2(24, 0)}, 0.7},
        {"apart", {Vector2(-20, 0), Vector2(20, 0)}, 1.0},
    };
    const int background = 16;
    // Half a tint caps the sum below full brightness; a full one at full
    // brightness, where the colour buffer stops.
    for (float tint : {0.5f, 1.0f}) {
        renderer->setLightColor(Color(tint, tint, tint, 1.0f));
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << ", tint " << tint);
            lights.clear();
            for (const Vector2& position : c.positions) light(position, 30, c.brightness);
            draw(background);
            double most = 0.0;
            for (int i = 0; i < GLTest::windowSize; ++i) {
                for (const auto& pixel : {std::make_pair(i, 32), std::make_pair(32, i)}) {
                    double sum = 0.0;
                    for (const auto& lamp : lights) sum += expected(*lamp, pixel.first, pixel.second) / 255.0;
                    most = std::max(most, sum);
                    SCOPED_TRACE(::testing::Message() << "pixel " << pixel.first << ", " << pixel.second);
                    const double value = std::min(255.0, background + tint * 255.0 * std::min(sum, 1.0));
                    ASSERT_NEAR(value, readPixel(pixel.first, pixel.second)[0], 3.0);
                }
            }
            // The cases do saturate, but for the lights apart.
            EXPECT_EQ(std::string(c.name) != "apart", most > 1.05) << most;
            EXPECT_EQ(GL_FUNC_ADD, integerState(GL_BLEND_EQUATION_RGB));
        }
    }
}

// A wall between the light at (-20, 0) and the point (14, 0), and an
// unshadowed point just as far from the light.
TEST_P(BGLightRendererGL, OnlyShadowFixturesOfOtherBodiesCastShadows) {
    const std::uint16_t shadow = Collision::CategoryWall | Collision::CategoryShadow;
    enum Owner { nobody, theLight };
    const struct {
        const char* name;
        std::uint16_t category;
        bool sensor;
        Owner owner;
        bool circle;
        bool shadowed;
    } cases[] = {
        {"a shadow wall", shadow, false, nobody, false, true},
        {"a shadow circle", shadow, false, nobody, true, true},
        {"a wall without the shadow category", Collision::CategoryWall, false, nobody, false, false},
        {"a sensor", shadow, true, nobody, false, false},
        {"the light's own wall", shadow, false, theLight, false, false},
    };
    const int behindX = 46, behindY = 32;  // world (14.5, 0.5)
    const int asFarX = 12, asFarY = 4;     // world (-19.5, -27.5)
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lights.clear();
        bodies.clear();
        world->clear();
        BGLightSource& lamp = light(Vector2(-20, 0), 60);
        const Spatial::AlignedBox2D box(Vector2(-4, -12), Vector2(4, 12));
        const Spatial::Circle circle(Vector2(0, 0), 6);
        auto wall = c.circle ? body(circle, c.category, c.sensor) : body(box, c.category, c.sensor);
        if (c.owner == theLight) lamp.getBodies().addBody(wall);
        draw();
        EXPECT_NEAR(expected(lamp, asFarX, asFarY), readPixel(asFarX, asFarY)[0], 3.0);
        if (c.shadowed) {
            EXPECT_EQ(0, readPixel(behindX, behindY)[0]);
        } else {
            EXPECT_NEAR(expected(lamp, behindX, behindY), readPixel(behindX, behindY)[0], 3.0);
        }
    }
}

// A thin wall across the row through a light at world (-20, 0), at
// distances up to and past the light's reach (where it adds less than half
// a step): the pixels behind it are dark as long as the light would still
// change them, and the rest of the row is as without the wall.
TEST_P(BGLightRendererGL, AWallNearTheEdgeOfTheReachStillShadows) {
    BGLightSource& lamp = light(Vector2(-20, 0), 40);
    draw();
    int without[GLTest::windowSize];
    for (int x = 0; x < GLTest::windowSize; ++x) without[x] = readPixel(x, 32)[0];
    // The farthest pixel on the row that the light still changes.
    int lastLit = 12;
    while (lastLit + 1 < GLTest::windowSize && without[lastLit + 1] > 0) ++lastLit;
    ASSERT_GT(worldOf(lastLit, 32).x(), 15.0);
    for (double wallX = 12.0; wallX <= worldOf(lastLit, 32).x() + 2.0; wallX += 1.0) {
        SCOPED_TRACE(wallX);
        bodies.clear();
        world->clear();
        body(AlignedBox2D(Vector2(wallX, -4), Vector2(wallX + 0.5, 4)), Collision::CategoryShadow);
        draw();
        for (int x = 0; x < GLTest::windowSize; ++x) {
            SCOPED_TRACE(x);
            EXPECT_EQ(worldOf(x, 32).x() > wallX ? 0 : without[x], readPixel(x, 32)[0]);
        }
    }
    EXPECT_NEAR(expected(lamp, 12, 32), without[12], 3.0);
}

// A light that casts no shadow in its reach adds its disc without testing
// the stencil; the lights around it still keep to their own shadows, in
// either order. A circle whose tangent chord lies past the reach casts its
// shadow all the same.
TEST_P(BGLightRendererGL, ALightWithoutShadowsLeavesTheOthersTheirs) {
    const Vector2 shadowedPosition(-20, -12), bareLampPosition(24, 24);
    for (bool bareFirst : {false, true}) {
        SCOPED_TRACE(bareFirst);
        lights.clear();
        bodies.clear();
        world->clear();
        // A wall right of the lower lamp; the bare lamp's reach misses it.
        body(AlignedBox2D(Vector2(-8, -20), Vector2(-6, -4)), Collision::CategoryShadow);
        BGLightSource* bare = bareFirst ? &light(bareLampPosition, 20) : nullptr;
        BGLightSource& lamp = light(shadowedPosition, 30);
        if (!bareFirst) bare = &light(bareLampPosition, 20);
        draw();
        // Behind the wall from the lamp, out of the bare lamp's reach: dark.
        EXPECT_EQ(0, readPixel(28, 20)[0]);
        // Beside the wall, lit by the lamp alone.
        EXPECT_NEAR(expected(lamp, 20, 2), readPixel(20, 2)[0], 3.0);
        // The bare lamp lights its own disc in full.
        EXPECT_NEAR(expected(*bare, 52, 52), readPixel(52, 52)[0], 3.0);
        EXPECT_NEAR(expected(*bare, 44, 56), readPixel(44, 56)[0], 3.0);
    }
    // The circle at (24, 0): its near side lies within the reach, the chord
    // between the points where the rays touch it past it.
    lights.clear();
    bodies.clear();
    world->clear();
    body(Spatial::Circle(Vector2(24, 0), 12), Collision::CategoryShadow);
    BGLightSource& lamp = light(Vector2(-20, 0), 40);
    draw();
    EXPECT_EQ(0, readPixel(46, 32)[0]);  // world (14.5, 0.5), inside the circle
    EXPECT_NEAR(expected(lamp, 44, 26), readPixel(44, 26)[0], 3.0);
}

TEST_P(BGLightRendererGL, ALightInsideAnotherBodysShadowFixtureIsHidden) {
    auto wall = body(AlignedBox2D(Vector2(-10, -10), Vector2(10, 10)), Collision::CategoryShadow);
    BGLightSource& lamp = light(Vector2(0, 0), 40);
    draw();
    EXPECT_EQ(0, readPixel(32, 32)[0]);
    EXPECT_EQ(0, readPixel(50, 32)[0]);
    lamp.getBodies().addBody(wall);
    draw();
    EXPECT_NEAR(expected(lamp, 50, 32), readPixel(50, 32)[0], 3.0);
}

// The light at (-50, 0) lies left of the view (x from -32 to 32); its disc
// reaches in, and a wall outside the view still shadows into it.
TEST_P(BGLightRendererGL, ALightOutsideTheViewLightsWhatItReaches) {
    BGLightSource& lamp = light(Vector2(-50, 0), 60);
    draw();
    EXPECT_NEAR(expected(lamp, 2, 32), readPixel(2, 32)[0], 3.0);
    EXPECT_GT(readPixel(2, 32)[0], 40);

    body(AlignedBox2D(Vector2(-42, -3), Vector2(-40, 3)), Collision::CategoryShadow);
    draw();
    EXPECT_EQ(0, readPixel(2, 32)[0]);
    EXPECT_NEAR(expected(lamp, 2, 60), readPixel(2, 60)[0], 3.0);

    // Entirely outside: nothing.
    lamp.setPosition(Vector2(-200, 0));
    draw();
    EXPECT_EQ(0, readPixel(2, 32)[0]);
}

// Nothing to add leaves the screen as it was; a light colour of all 0 also
// skips the pass itself, opaque black runs it and adds nothing.
TEST_P(BGLightRendererGL, DarkOrSwitchedOffPassesLeaveTheScreen) {
    BGLightSource& lamp = light(Vector2(0, 0), 40);
    const struct {
        const char* name;
        float brightness;
        bool enabled;
        Color color;
        GLint blendSource;
    } cases[] = {
        {"no brightness", 0.0f, true, Color(1, 1, 1, 1), GL_ONE},
        {"disabled", 1.0f, false, Color(1, 1, 1, 1), GL_ONE},
        {"opaque black", 1.0f, true, Color(0, 0, 0, 1), GL_ONE},
        {"all zero", 1.0f, true, Color(0, 0, 0, 0), GL_ZERO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lamp.setBrightness(c.brightness);
        lamp.setEnabled(c.enabled);
        renderer->setLightColor(c.color);
        glBlendFunc(GL_ZERO, GL_ONE);
        draw(40);
        EXPECT_EQ(40, readPixel(32, 32)[0]);
        EXPECT_EQ(c.blendSource, integerState(GL_BLEND_SRC_RGB));
    }
}

TEST_P(BGLightRendererGL, APassEndsOnTheWindowWithItsViewport) {
    light(Vector2(0, 0), 40);
    draw();
    EXPECT_EQ(0, integerState(GL_FRAMEBUFFER_BINDING_EXT));
    EXPECT_EQ(0, integerState(GL_CURRENT_PROGRAM));
    EXPECT_EQ(0, integerState(GL_TEXTURE_BINDING_2D));
    EXPECT_EQ(GL_ONE, integerState(GL_BLEND_DST_RGB));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, box);
    EXPECT_EQ(GLTest::windowSize, box[2]);
    EXPECT_EQ(GLTest::windowSize, box[3]);
    EXPECT_GT(readPixel(32, 32)[0], 200);
}

// The lights fall where the camera puts them in a viewport inside the
// window; outside the viewport nothing changes.
TEST_P(BGLightRendererGL, ALightInAViewportFallsWhereTheCameraPutsIt) {
    BGLightSource& lamp = light(Vector2(0, 0), 12);
    viewport = OpenGL::Viewport(16, 16, 32, 32);
    camera->setSize(32, 32);
    draw(16);
    for (int x : {32, 36, 42}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(16 + expected(lamp, x, 32), readPixel(x, 32)[0], 3.0);
    }
    EXPECT_EQ(16, readPixel(8, 32)[0]);
    EXPECT_EQ(16, readPixel(32, 8)[0]);
}

// Past the most one pass draws, the lights that add most to the view are
// drawn: the brightest over the most of it, then the nearest its centre.
TEST_P(BGLightRendererGL, PastTheCapTheLightsThatAddMostToTheViewAreDrawn) {
    const std::uint32_t cap = TWRender::BGLightRenderer::maxLightsPerFrame();
    // A grid of 100 equal small lights 6 apart, one at world (3, 3) next to
    // the centre and one at (-27, -27) in a corner.
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) light(Vector2(-27 + 6 * i, -27 + 6 * j), 2.5, 0.5);
    }
    ASSERT_LT(cap, lights.size());
    draw();
    EXPECT_EQ(cap, renderer->getDrawnLightCount());
    EXPECT_GT(readPixel(34, 34)[0], 20);
    EXPECT_EQ(0, readPixel(4, 4)[0]);

    // A bright broad light in the corner goes first.
    BGLightSource& broad = light(Vector2(-24, -24), 30, 1.0);
    draw();
    EXPECT_EQ(cap, renderer->getDrawnLightCount());
    EXPECT_NEAR(expected(broad, 8, 8), readPixel(8, 8)[0], 3.0);

    // Within the cap every light is drawn, the corner's too.
    lights.erase(lights.begin() + 1, lights.begin() + 1 + (lights.size() - cap));
    ASSERT_EQ(cap, lights.size());
    draw();
    EXPECT_EQ(cap, renderer->getDrawnLightCount());
    EXPECT_GT(readPixel(4, 4)[0], 20);
}

// Shadow casters heaped up around a light: it draws at most its shadow
// quads, then stops looking; a few casters all cast.
TEST_P(BGLightRendererGL, ALightDrawsAtMostItsShadowQuads) {
    const std::uint16_t shadow = Collision::CategoryWall | Collision::CategoryShadow;
    BGLightSource& lamp = light(Vector2(0, 0), 60);
    const std::uint32_t most = TWRender::BGShadowEdgeDrawCallback::maxShadowQuads();
    for (int boxes : {4, 40 * 40}) {
        SCOPED_TRACE(boxes);
        bodies.clear();
        world->clear();
        // Boxes of 1 on a grid 1.5 apart around the light, none on it.
        for (int i = 0; i < boxes; ++i) {
            const Vector2 at(-30 + 1.5 * (i % 40 + (i % 40 >= 20)), -30 + 1.5 * (i / 40 + (i / 40 >= 20)));
            body(AlignedBox2D(1, 1, boxes == 4 ? Vector2(10 * (i + 1), 0) : at), shadow);
        }
        TWRender::BGShadowEdgeDrawCallback shadows(lamp);
        shadows.setFilter(TWRender::BGLightRenderer::shadowFilter());
        world->getPhysicsWorld().queryAABB(AlignedBox2D(120, 120, Vector2()), &shadows);
        if (boxes == 4) {
            EXPECT_EQ(4u, shadows.getQuadCount());
        } else {
            EXPECT_EQ(most, shadows.getQuadCount());
        }
        draw();
        EXPECT_GT(readPixel(32, 32)[0], 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, BGLightRendererGL, ::testing::Values(0, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param >= 8 ? "WithStencil" : "WithoutStencil";
                         });

}  // namespace
