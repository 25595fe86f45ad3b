// The lighting pass: batches of lights and lit things by depth, the pixels
// the game's own shaders give lit and unlit things, the fallback without a
// shader and the GL state a pass leaves.
#include "graphics/render/RenderGLSupport.h"

#include <functional>

#include "graphics/render/LightingPass.h"
#include "graphics/render/RenderTestObjects.h"
#include "graphics/shader/ShaderSlots.h"

using namespace Project::Render;
using Project::Math::Vector2;
using Project::OpenGL::Color;
using Project::Spatial::AlignedBox2D;
using GLTest::readPixel;
using GLTest::rgb;
using RenderTest::DrawLog;
using RenderTest::integerState;
using RenderTest::LoggingRenderable;
using RenderTest::near;

namespace {

class LightingPassGL : public RenderTest::RenderGLTest {
protected:
    // A renderable of layer 0 ("R" + depth) or 1 ("L" + depth), logged.
    LoggingRenderable& make(int layer, double depth) {
        std::string name = (layer == 0 ? "R" : "L") + std::to_string(static_cast<int>(depth));
        owned.push_back(std::make_shared<LoggingRenderable>(name, depth, layer, &log));
        owned.back()->submitIfVisible(registry.getInterface());
        return *owned.back();
    }

    // The log with lights drawn into the light buffer and lit things drawn
    // on the screen under the lighting shader, checked on the way.
    std::vector<std::string> checkedOrder() {
        GLint lighting = static_cast<GLint>(shaders->getProfile("flatLighting")->getProgram());
        for (const RenderTest::Draw& draw : log) {
            bool light = draw.name[0] == 'L';
            EXPECT_EQ(draw.framebuffer != 0, light) << draw.name;
            EXPECT_EQ(draw.program, light ? 0 : lighting) << draw.name;
        }
        return RenderTest::names(log);
    }

    DrawLog log;
    std::vector<std::shared_ptr<LoggingRenderable>> owned;
};

TEST_F(LightingPassGL, LitThingsAreDrawnWithTheLightsInFrontOfThem) {
    const struct {
        std::vector<double> lights;
        std::vector<double> lit;
        std::vector<std::string> order;
    } cases[] = {
        {{}, {3, 7}, {"R7", "R3"}},
        {{2, 4}, {}, {}},
        {{5}, {10, 5, 0}, {"L5", "R10", "R5", "R0"}},
        {{1, 7}, {9, 4, 0}, {"L1", "L7", "R9", "L1", "R4", "R0"}},
        {{3}, {1, 2}, {"R2", "R1"}},
        {{-1, 1}, {9, 8}, {"L-1", "L1", "R9", "R8"}},
    };
    LightingPass pass;
    for (const auto& c : cases) {
        for (double depth : c.lights) make(1, depth);
        for (double depth : c.lit) make(0, depth);
        pass.render(view);
        EXPECT_EQ(checkedOrder(), c.order);
        registry.clearLayers();
        owned.clear();
        log.clear();
    }
}

// Ambient light a quarter; a white light over the left half at depth 1; a
// red wall behind it at depth 5; a green square at depth 0 in front of the
// light in the top-left quadrant.
TEST_F(LightingPassGL, SceneShowsLitAndUnlitPixels) {
    view.setAmbientLight(Color(0.25f, 0.25f, 0.25f, 1));
    make(1, 1).setBox(AlignedBox2D(Vector2(-32, -32), Vector2(0, 32)));
    make(0, 5).setBox(AlignedBox2D(Vector2(-32, -32), Vector2(32, 32)));
    LoggingRenderable& wall = *owned.back();
    wall.getRenderState().getColorPack().setMainColor(Color(1, 0, 0, 1));
    make(0, 0).setBox(AlignedBox2D(Vector2(-32, 0), Vector2(0, 32)));
    owned.back()->getRenderState().getColorPack().setMainColor(Color(0, 1, 0, 1));

    LightingPass pass;
    pass.render(view);
    EXPECT_PRED2(near, readPixel(10, 10), rgb(255, 0, 0));  // lit wall
    EXPECT_PRED2(near, readPixel(50, 10), rgb(64, 0, 0));   // wall in ambient light only
    EXPECT_PRED2(near, readPixel(10, 50), rgb(0, 64, 0));   // in front of the light: unlit
    EXPECT_PRED2(near, readPixel(50, 50), rgb(64, 0, 0));

    // The glow colour lights the thing's own colour without any light: a
    // half glow adds half the wall's red to the quarter of ambient light.
    wall.getRenderState().setGlowColor(Color(0.5f, 0.5f, 0.5f, 1));
    pass.render(view);
    EXPECT_PRED2(near, readPixel(50, 10), rgb(191, 0, 0));
    // A white glow shows the wall in its own colour, never brighter.
    wall.getRenderState().setGlowColor(Color(1, 1, 1, 1));
    pass.render(view);
    EXPECT_PRED2(near, readPixel(50, 10), rgb(255, 0, 0));
}

// A frame may fill the light buffer ahead (prepare), then draw its
// background, then the pass. Each scene runs prepared and plain on one pass
// object, after a scene with other lights: the pictures must be the same
// bytes, and what the lit things read must be this scene's lights, never
// the last scene's.
TEST_F(LightingPassGL, APreparedPassDrawsWhatAPlainPassDraws) {
    view.setAmbientLight(Color(0.25f, 0.25f, 0.25f, 1));
    const AlignedBox2D left(Vector2(-32, -32), Vector2(0, 32));
    const AlignedBox2D right(Vector2(0, -32), Vector2(32, 32));
    const AlignedBox2D top(Vector2(-32, 0), Vector2(32, 32));
    const AlignedBox2D all(Vector2(-32, -32), Vector2(32, 32));
    auto light = [&](double depth, const AlignedBox2D& box) { make(1, depth).setBox(box); };
    auto lit = [&](double depth, const AlignedBox2D& box, const Color& color) {
        make(0, depth).setBox(box);
        owned.back()->getRenderState().getColorPack().setMainColor(color);
    };
    LightingPass pass;
    auto frame = [&](bool prepared, const std::function<void()>& between) {
        if (prepared) pass.prepare(view);
        if (between) between();
        glClearColor(0.1f, 0.2f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        pass.render(view);
        std::vector<unsigned char> pixels(4 * GLTest::windowSize * GLTest::windowSize);
        glReadPixels(0, 0, GLTest::windowSize, GLTest::windowSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    struct Expected {
        int x, y;
        GLTest::Pixel pixel;
    };
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    const struct {
        const char* name;
        std::function<void()> build;
        std::function<void()> between;  // changes the registry after prepare
        std::vector<Expected> expected;
    } scenes[] = {
        {"a light, a wall behind it, a square in front of it",
         [&] {
             light(1, left);
             lit(5, all, red);
             lit(0, AlignedBox2D(Vector2(-32, 0), Vector2(0, 32)), green);
         },
         nullptr,
         {{10, 10, rgb(255, 0, 0)}, {50, 10, rgb(64, 0, 0)}, {10, 50, rgb(0, 64, 0)}}},
        {"no lights after a scene with one",
         [&] { lit(5, all, red); },
         nullptr,
         {{10, 10, rgb(64, 0, 0)}, {50, 10, rgb(64, 0, 0)}}},
        {"two batches: the green square lies between the lights",
         [&] {
             light(1, left);
             light(7, top);
             lit(9, all, red);
             lit(4, all, green);
         },
         nullptr,
         {{10, 10, rgb(0, 255, 0)}, {50, 50, rgb(0, 64, 0)}, {50, 10, rgb(0, 64, 0)}}},
        {"a light added after prepare",
         [&] {
             light(1, left);
             lit(5, all, red);
         },
         [&] { light(2, right); },
         {{10, 10, rgb(255, 0, 0)}, {50, 10, rgb(255, 0, 0)}}},
    };
    for (const auto& scene : scenes) {
        registry.clearLayers();
        owned.clear();
        scene.build();
        const std::vector<unsigned char> prepared = frame(true, scene.between);
        for (const Expected& e : scene.expected) {
            const unsigned char* p = &prepared[4 * (e.y * GLTest::windowSize + e.x)];
            EXPECT_PRED2(near, (GLTest::Pixel{p[0], p[1], p[2], p[3]}), e.pixel)
                << scene.name << " at " << e.x << ", " << e.y;
        }
        EXPECT_TRUE(prepared == frame(false, nullptr)) << scene.name;
        log.clear();
    }
}

// A pass of thousands of lit things is drawn in runs, each waiting for the
// one before the last: all are drawn, in order, and GL reports no error.
TEST_F(LightingPassGL, ALongPassDrawsEverythingInOrder) {
    view.setAmbientLight(Color(1, 1, 1, 1));
    make(1, 1).setBox(AlignedBox2D(Vector2(-32, -32), Vector2(0, 32)));
    const int count = 2000;
    for (int i = 0; i < count; ++i) {
        // Deeper things first; the last drawn, shallowest, covers the rest.
        make(0, 2 + count - i).setBox(AlignedBox2D(Vector2(-32, -32), Vector2(32, 32)));
        owned.back()->getRenderState().getColorPack().setMainColor(i + 1 == count ? Color(0, 0, 1, 1)
                                                                                   : Color(1, 0, 0, 1));
    }
    LightingPass pass;
    pass.prepare(view);
    pass.render(view);
    ASSERT_EQ(static_cast<int>(log.size()), count + 1);
    for (int i = 1; i <= count; ++i) ASSERT_EQ(log[i].name, "R" + std::to_string(2 + count - (i - 1))) << i;
    EXPECT_EQ(readPixel(50, 10), rgb(0, 0, 255));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LightingPassGL, MarginWidensTheLightBufferWithoutMovingTheLight) {
    view.setMargin(16, 0);
    make(1, 1).setBox(AlignedBox2D(Vector2(-48, -32), Vector2(0, 32)));
    make(0, 5).setBox(AlignedBox2D(Vector2(-32, -32), Vector2(32, 32)));
    LightingPass pass;
    pass.render(view);
    EXPECT_EQ(pass.getLightBuffer().getWidth(), 96);
    EXPECT_EQ(pass.getLightBuffer().getHeight(), 64);
    EXPECT_PRED2(near, readPixel(29, 32), rgb(255, 255, 255));
    EXPECT_PRED2(near, readPixel(34, 32), rgb(0, 0, 0));

    // A 100 x 50 camera with a margin of (10, 0) widens the light buffer's
    // view by 1.2 across and not at all upwards.
    camera->setSize(100, 50);
    view.setMargin(10, 0);
    pass.render(view);
    GLuint program = shaders->getProfile("flatLighting")->getProgram();
    GLfloat factor[2] = {0, 0};
    glGetUniformfv(program, shaders->getProfile("flatLighting")->getUniformLocation(
                                Project::Shader::lightExpansionFactorUniform),
                   factor);
    EXPECT_FLOAT_EQ(factor[0], 1.2f);
    EXPECT_FLOAT_EQ(factor[1], 1.0f);
}

TEST_F(LightingPassGL, WithoutTheShaderLitThingsDrawInTheirPlainColours) {
    shaders.reset();
    make(1, 1).setBox(AlignedBox2D(Vector2(-32, -32), Vector2(0, 32)));
    make(0, 5).setBox(AlignedBox2D(Vector2(-32, -32), Vector2(32, 32)));
    owned.back()->getRenderState().getColorPack().setMainColor(Color(1, 0, 0, 1));
    LightingPass pass;
    pass.render(view);
    EXPECT_EQ(RenderTest::names(log), (std::vector<std::string>{"L1", "R5"}));
    EXPECT_EQ(readPixel(10, 10), rgb(255, 0, 0));
    EXPECT_EQ(readPixel(50, 10), rgb(255, 0, 0));
}

// The pass does not resend a colour it sent before; a colour set between two
// passes must not show in the second.
TEST_F(LightingPassGL, ColourSetBetweenPassesDoesNotLeakIntoTheNext) {
    view.setAmbientLight(Color(1, 1, 1, 1));
    make(0, 5).setBox(AlignedBox2D(Vector2(-32, -32), Vector2(32, 32)));
    owned.back()->getRenderState().getColorPack().setMainColor(Color(1, 0, 0, 1));
    LightingPass pass;
    pass.render(view);
    glColor4f(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    pass.render(view);
    EXPECT_EQ(readPixel(10, 10), rgb(255, 0, 0));
}

TEST_F(LightingPassGL, PassLeavesTheListedState) {
    make(1, 1).getRenderState().setBlendFunc(GL_ONE, GL_ONE);
    make(0, 5).getRenderState().setBlendFunc(GL_ONE, GL_ZERO);
    Project::OpenGL::Viewport corner(8, 8, 48, 48);
    view.setViewport(&corner);
    glActiveTexture(GL_TEXTURE2);
    LightingPass pass;
    pass.render(view);

    EXPECT_EQ(integerState(GL_CURRENT_PROGRAM), 0);
    EXPECT_FALSE(shaders->hasCurrentShader());
    EXPECT_EQ(integerState(GL_FRAMEBUFFER_BINDING), 0);
    for (int unit = 3; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        EXPECT_EQ(integerState(GL_TEXTURE_BINDING_2D), 0) << unit;
    }
    glActiveTexture(GL_TEXTURE0);
    pass.render(view);
    EXPECT_EQ(integerState(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(integerState(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);
    EXPECT_EQ(integerState(GL_BLEND_DST_RGB), GL_ONE_MINUS_SRC_ALPHA);
    GLint box[4];
    glGetIntegerv(GL_VIEWPORT, box);
    EXPECT_EQ(std::vector<GLint>(box, box + 4), (std::vector<GLint>{8, 8, 48, 48}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LightingPassGL, IncompleteViewDrawsNothingAndKeepsTheState) {
    make(0, 5);
    view.setCamera(nullptr);
    glActiveTexture(GL_TEXTURE2);
    glBlendFunc(GL_ONE, GL_ONE);
    ASSERT_TRUE(shaders->useShader("lightRadius"));
    LightingPass pass;
    pass.render(view);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(integerState(GL_ACTIVE_TEXTURE), GL_TEXTURE2);
    EXPECT_EQ(integerState(GL_BLEND_DST_RGB), GL_ONE);
    EXPECT_EQ(shaders->getCurrentShaderName(), "lightRadius");
}

}  // namespace
