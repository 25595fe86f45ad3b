// The colour calls read back from a real GL context (Mesa under Xvfb).
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include "foundation/math/Color.h"
#include "graphics/opengl/ColorApplier.h"
#include "graphics/opengl/ColorGL.h"
#include "graphics/opengl/MultiplicativeColorApplier.h"

using namespace Project::OpenGL;

namespace {

// The fixture opens one 32 x 32 SDL OpenGL window per suite, with multisampling off, and
// initialises GLEW, so the colour calls act on a real current context; SDL_Quit closes it after
// the suite.
class ColorGL : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        ASSERT_NE(SDL_SetVideoMode(32, 32, 0, SDL_OPENGL), nullptr) << SDL_GetError();
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    static Color readBack(GLenum which) {
        // The buffer is prefilled with -1 so a query that writes nothing cannot match any expected
        // colour in the 0 to 1 range.
        GLfloat values[4] = {-1, -1, -1, -1};
        glGetFloatv(which, values);
        return Color(values[0], values[1], values[2], values[3]);
    }

    // Exact equality is used because the test colours are binary fractions such as 0.25 and 0.125,
    // which float storage holds exactly; a failure reports the component index.
    static void expectExactly(const Color& expected, const Color& actual) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(expected.getComponent(i), actual.getComponent(i)) << i;
        }
    }
};

TEST_F(ColorGL, FreeFunctionsSetTheCurrentAndClearColours) {
    const Color tint(0.25f, 0.5f, 0.75f, 0.125f);
    applyColor(tint);
    expectExactly(tint, readBack(GL_CURRENT_COLOR));

    // setColorWithAlpha keeps the red, green and blue of the tint and replaces only its alpha.
    setColorWithAlpha(tint, 0.875f);
    expectExactly(Color(0.25f, 0.5f, 0.75f, 0.875f), readBack(GL_CURRENT_COLOR));

    applyClearColor(Color(Color::orange, 0.5f));
    expectExactly(Color(Color::orange, 0.5f), readBack(GL_COLOR_CLEAR_VALUE));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ColorGL, AppliersSetTheMainColourAndTheMultipliedOne) {
    ColorApplier plain;
    ColorPack pack(Color(0.5f, 1, 0.25f, 1));
    pack.setGlowFactor(Color(Color::blue, 1), 1);
    plain.applyColorPack(pack);
    expectExactly(pack.getMainColor(), readBack(GL_CURRENT_COLOR));
    plain.applyLightingColors(LightingColors());  // leaves the GL colour alone
    expectExactly(pack.getMainColor(), readBack(GL_CURRENT_COLOR));

    MultiplicativeColorApplier tinted(Color(0.5f, 0.5f, 1, 0.5f));
    // The multiplicative applier multiplies each component by its factor, so white comes out as
    // the factor itself.
    tinted.applyColor(Color(Color::white, 1));
    expectExactly(Color(0.5f, 0.5f, 1, 0.5f), readBack(GL_CURRENT_COLOR));
    tinted.applyColorPack(pack);
    // The pack's main colour (0.5, 1, 0.25, 1) times the factor (0.5, 0.5, 1, 0.5) gives (0.25,
    // 0.5, 0.25, 0.5).
    expectExactly(Color(0.25f, 0.5f, 0.25f, 0.5f), readBack(GL_CURRENT_COLOR));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
