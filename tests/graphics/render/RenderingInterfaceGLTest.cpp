// The rendering interface: texture packs over units 0 to 2 with their
// enabled flags, and colours as the GL colour and the shader's vertex
// attributes.
#include "graphics/render/RenderGLSupport.h"

#include "graphics/render/RenderingInterface.h"
#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/shader/ShaderProfile.h"
#include "graphics/shader/ShaderSlots.h"
#include "graphics/texture/TexturePack.h"

using namespace Project::Render;
using namespace Project::Shader;
using Project::OpenGL::Color;
using Project::OpenGL::ColorPack;
using Project::OpenGL::TextureParameters;
using Project::Texture::TexturePack;
using RenderTest::integerState;

namespace {

// Adds nothing to TexturePack. It lets the test check how bindTexture treats a type derived from
// the pack: it is expected to bind as a single texture on unit 0, namely the one layer it has set.
class DerivedPack : public TexturePack {};

class RenderingInterfaceGL : public RenderTest::RenderGLTest {
protected:
    // Writes two 2 x 2 PNGs, solid red and solid green, and loads them as the pack's colour and
    // glow layers. The specular layer stays unset, which is why the tests expect the flags {1, 1,
    // 0} and an empty unit 2.
    void SetUp() override {
        RenderTest::RenderGLTest::SetUp();
        GLTest::writePng(dir.file("col.png"), 2, 2, std::vector<GLTest::Pixel>(4, GLTest::rgb(255, 0, 0)));
        GLTest::writePng(dir.file("glow.png"), 2, 2, std::vector<GLTest::Pixel>(4, GLTest::rgb(0, 255, 0)));
        ASSERT_TRUE(pack.setLayer(TexturePack::colorLayer, dir.file("col.png"), TextureParameters()));
        ASSERT_TRUE(pack.setLayer(TexturePack::glowLayer, dir.file("glow.png"), TextureParameters()));
    }

    // Returns the general program of flatLighting, never a layer variant. Uniforms read through it
    // show what was uploaded to that program only.
    GLuint program() const { return shaders->getProfile("flatLighting")->getProgram(); }

    // The layers the shader draws with: the set its program in use was
    // built for, or else the flags of its general program.
    std::vector<GLint> textureEnabled() const {
        std::vector<GLint> flags;
        std::shared_ptr<ShaderProfile> flat = shaders->getProfile("flatLighting");
        const GLuint inUse = static_cast<GLuint>(integerState(GL_CURRENT_PROGRAM));
        // Each layer set is an index whose bits 0, 1 and 2 stand for layers 0, 1 and 2. For
        // example, set 3 is binary 011 and decodes to {1, 1, 0}.
        for (int layers = 0; layers < ShaderProfile::textureLayerSetCount; ++layers) {
            // A set with no built variant gives a null pointer and is passed over.
            std::shared_ptr<ShaderProfile> built = flat->getTextureLayerVariant(layers);
            // Comparing with GL_CURRENT_PROGRAM finds the variant GL is actually drawing with, not
            // just one that exists.
            if (built && built->getProgram() == inUse) return {layers & 1, (layers >> 1) & 1, (layers >> 2) & 1};
        }
        // Reached only when no variant is current. The three array elements are then read back
        // from the general program.
        for (const char* name : {"textureEnabled[0]", "textureEnabled[1]", "textureEnabled[2]"}) {
            // Starting at -1 makes a failed read show up as -1 instead of a plausible flag of 0 or
            // 1.
            GLint value = -1;
            glGetUniformiv(program(), glGetUniformLocation(program(), name), &value);
            flags.push_back(value);
        }
        return flags;
    }

    // Reads the current value of the generic vertex attribute that the uniform interface maps to
    // slot. The -1 fill makes components that were never written stand out.
    Color attribute(int slot) const {
        GLfloat value[4] = {-1, -1, -1, -1};
        glGetVertexAttribfv(static_cast<GLuint>(shaders->getUniformInterface().getAttributeLocation(slot)),
                            GL_CURRENT_VERTEX_ATTRIB, value);
        return Color(value[0], value[1], value[2], value[3]);
    }

    // Changes the active texture unit as a side effect. Checks on GL_ACTIVE_TEXTURE must therefore
    // come before any call to it, as they do in the tests below.
    static GLint boundOnUnit(int unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        return integerState(GL_TEXTURE_BINDING_2D);
    }

    GLTest::TempDir dir;
    TexturePack pack;
    RenderingInterface renderer;
};

TEST_F(RenderingInterfaceGL, LightingAttributesDoNotAliasTheVertexPosition) {
    // Setting generic attribute 0 would emit a vertex in immediate mode.
    ASSERT_TRUE(shaders->useShader("flatLighting"));
    for (int slot = 0; slot < attributeSlotCount; ++slot) {
        EXPECT_GT(shaders->getUniformInterface().getAttributeLocation(slot), 0) << attributeName(slot);
    }
    // Uniforms only need to exist, so location 0 is allowed here, unlike for the attributes above.
    for (int slot : {colorMapUniform, glowMapUniform, specularMapUniform, lightMapUniform, textureEnabledUniform,
                     ambientLightUniform, lightExpansionFactorUniform}) {
        EXPECT_GE(shaders->getUniformInterface().getUniformLocation(slot), 0) << uniformName(slot);
    }
}

TEST_F(RenderingInterfaceGL, PackSpreadsOverUnitsUnderTheShader) {
    ASSERT_TRUE(shaders->useShader("flatLighting"));
    EXPECT_TRUE(renderer.bindTexture(pack));
    EXPECT_EQ(textureEnabled(), (std::vector<GLint>{1, 1, 0}));
    // Unit 2 is expected to be the active unit after the pack is spread, even though the pack has
    // no layer there.
    EXPECT_EQ(integerState(GL_ACTIVE_TEXTURE), GL_TEXTURE2);
    EXPECT_EQ(static_cast<GLuint>(boundOnUnit(0)), pack.getLayer(0)->getTextureName());
    EXPECT_EQ(static_cast<GLuint>(boundOnUnit(1)), pack.getLayer(1)->getTextureName());
    EXPECT_EQ(boundOnUnit(2), 0);
    GLint sampler = -1;
    // The glow sampler must point at unit 1, where the glow layer was bound.
    glGetUniformiv(program(), glGetUniformLocation(program(), "glowMap"), &sampler);
    EXPECT_EQ(sampler, 1);

    // A type derived from the pack is one texture, its first layer, on the
    // colour map only; unbind clears all three.
    DerivedPack derived;
    // Only the glow layer is set, so the colour-only flags {1, 0, 0} and unit 0 holding the glow
    // texture show that the derived type is bound as one texture.
    ASSERT_TRUE(derived.setLayer(TexturePack::glowLayer, dir.file("glow.png"), TextureParameters()));
    EXPECT_TRUE(renderer.bindTexture(derived));
    EXPECT_EQ(textureEnabled(), (std::vector<GLint>{1, 0, 0}));
    EXPECT_EQ(static_cast<GLuint>(boundOnUnit(0)), derived.getLayer(1)->getTextureName());
    // Unbinding is expected to zero all three flags and empty units 0 and 1, yet still leave unit
    // 2 active.
    renderer.unbind();
    EXPECT_EQ(textureEnabled(), (std::vector<GLint>{0, 0, 0}));
    EXPECT_EQ(integerState(GL_ACTIVE_TEXTURE), GL_TEXTURE2);
    EXPECT_EQ(boundOnUnit(0), 0);
    EXPECT_EQ(boundOnUnit(1), 0);
}

TEST_F(RenderingInterfaceGL, WithoutShaderPackBindsAsOneTextureAndUploadsNothing) {
    ASSERT_TRUE(shaders->useShader("flatLighting"));
    // Zeroing the flags while the shader is still current means that any flag found set later
    // would have come from bindTexture.
    renderer.unbind();  // flags all 0
    shaders->unuse();
    // Unit 1 is made active first, so the expected GL_TEXTURE0 proves that bindTexture switches
    // back to unit 0 itself.
    glActiveTexture(GL_TEXTURE1);
    EXPECT_TRUE(renderer.bindTexture(pack));
    EXPECT_EQ(integerState(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(static_cast<GLuint>(boundOnUnit(0)), pack.getLayer(0)->getTextureName());
    EXPECT_EQ(boundOnUnit(1), 0);
    EXPECT_EQ(textureEnabled(), (std::vector<GLint>{0, 0, 0}));
}

TEST_F(RenderingInterfaceGL, ColoursMultiplyTheCurrentColourAndTheGlowFactor) {
    renderer.setCurrentColor(Color(0.5f, 0.5f, 0.5f, 1));
    // The applied colour is multiplied component-wise by the current colour: (1, 0, 0, 1) times
    // (0.5, 0.5, 0.5, 1) gives (0.5, 0, 0, 1).
    renderer.applyColor(Color(1, 0, 0, 1));
    GLfloat current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_NEAR(current[0], 0.5, 1e-6);
    EXPECT_EQ(current[1], 0);
    EXPECT_EQ(current[2], 0);
    EXPECT_EQ(current[3], 1);

    ASSERT_TRUE(shaders->useShader("flatLighting"));
    renderer.setGlowFactor(Color());
    ColorPack colors(Color(0, 1, 0, 1));
    colors.setGlowFactor(Color(0.5f, 0.5f, 0.5f, 1), 1);
    // The pack's glow factor goes to its attribute unchanged. Its green is still scaled by the
    // current grey, so (0, 1, 0, 1) times (0.5, 0.5, 0.5, 1) gives (0, 0.5, 0, 1).
    renderer.applyColorPack(colors);
    EXPECT_EQ(attribute(glowFactorAttribute), Color(0.5f, 0.5f, 0.5f, 1));
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[0], 0);
    EXPECT_NEAR(current[1], 0.5, 1e-6);

    Project::OpenGL::LightingColors lighting;
    lighting.setSpecularColor(Color(0, 0, 1, 1));
    lighting.setGlowColor(Color(1, 1, 0, 1));
    // Lighting colours reach their attribute slots unchanged, with no multiplication by the
    // current colour.
    renderer.applyLightingColors(lighting);
    EXPECT_EQ(attribute(specularColorAttribute), Color(0, 0, 1, 1));
    EXPECT_EQ(attribute(glowColorAttribute), Color(1, 1, 0, 1));
    renderer.setSpecularFactor(Color(0.25f, 0, 0, 1));
    EXPECT_EQ(attribute(specularFactorAttribute), Color(0.25f, 0, 0, 1));
}

// Other code may change the GL colour and attributes behind the renderer's
// back; what it sent last is not sent again (so that a software renderer's
// batch of buffered primitives goes on), until it is told to forget.
TEST_F(RenderingInterfaceGL, UnchangedValuesAreNotResentUntilForgotten) {
    ASSERT_TRUE(shaders->useShader("flatLighting"));
    const GLuint glowIndex = static_cast<GLuint>(shaders->getUniformInterface().getAttributeLocation(glowFactorAttribute));
    const Color red(1, 0, 0, 1);
    const Color half(0.5f, 0.5f, 0.5f, 1);
    // Reads the colour GL actually holds, independent of what the renderer remembers sending.
    auto current = [] {
        GLfloat value[4];
        glGetFloatv(GL_CURRENT_COLOR, value);
        return Color(value[0], value[1], value[2], value[3]);
    };
    renderer.setCurrentColor(red);
    renderer.setGlowFactor(half);
    // Blue and a zero glow factor are written straight to GL, bypassing the renderer.
    glColor4f(0, 0, 1, 1);
    glVertexAttrib4f(glowIndex, 0, 0, 0, 1);
    // The same values as last time are expected to be skipped, so GL keeps the blue and the zero
    // factor.
    renderer.setCurrentColor(red);
    renderer.setGlowFactor(half);
    EXPECT_EQ(current(), Color(0, 0, 1, 1));
    EXPECT_EQ(attribute(glowFactorAttribute), Color(0, 0, 0, 1));

    // Once the record of sent values is dropped, the identical red and grey must go out again.
    renderer.forgetSentState();
    renderer.setCurrentColor(red);
    renderer.setGlowFactor(half);
    EXPECT_EQ(current(), red);
    EXPECT_EQ(attribute(glowFactorAttribute), half);

    // Changes finer than 8 bits a component are changes all the same.
    renderer.setCurrentColor(Color(0.5f, 0, 0, 1));
    // A step of 0.001 is below 1/255, about 0.0039, so comparing at 8 bits would merge it; the
    // exact 0.501 must still reach GL.
    renderer.setCurrentColor(Color(0.501f, 0, 0, 1));
    GLfloat exact[4];
    glGetFloatv(GL_CURRENT_COLOR, exact);
    EXPECT_FLOAT_EQ(exact[0], 0.501f);
}

}  // namespace
