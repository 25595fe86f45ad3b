// A texture pack's layers on the texture units and samplers the lit drawing
// uses: colour on unit 0 ("colorMap"), glow on unit 1 ("glowMap"), specular
// on unit 2 ("specularMap"), seen through a shader that shows each sampler
// on its own third of the window.
#include "graphics/opengl/GLTestSupport.h"

#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/texture/GlobalTextureManager.h"
#include "graphics/texture/TexturePack.h"

using namespace Project::Texture;
using namespace Project::Shader;
using Project::OpenGL::TextureParameters;
using GLTest::rgb;

namespace {

// The fixture gives each test fresh global texture and shader managers, installed as the global
// instances, and loads the fixture shader list that provides "layers". It also writes three solid
// 2x2 images into a temporary folder: red for colour, green for glow and blue for specular. A read
// pixel therefore names the layer that reached that third of the window.
class TexturePackUnitsGL : public GLTest::GLWindowTest {
protected:
    void SetUp() override {
        GLTest::GLWindowTest::SetUp();
        textures = std::make_shared<GlobalTextureManager>();
        GlobalTextureManager::setInstance(textures);
        shaders = std::make_shared<GlobalShaderManager>();
        GlobalShaderManager::setInstance(shaders);
        // An ASSERT inside SetUp stops SetUp here, so the images below are not written when the
        // shader list fails to load.
        ASSERT_TRUE(shaders->loadShaderList(std::string(PROJECT_FIXTURE_DIR) + "/graphics/shaders/shaders.txt"));
        GLTest::writePng(dir.file("col.png"), 2, 2, std::vector<GLTest::Pixel>(4, rgb(255, 0, 0)));
        GLTest::writePng(dir.file("glow.png"), 2, 2, std::vector<GLTest::Pixel>(4, rgb(0, 255, 0)));
        GLTest::writePng(dir.file("specular.png"), 2, 2, std::vector<GLTest::Pixel>(4, rgb(0, 0, 255)));
    }
    // Leaves unit 0 active again, because drawPack and the tests switch the active unit to 1 and
    // 2.
    void TearDown() override {
        shaders.reset();
        glActiveTexture(GL_TEXTURE0);
    }

    // Binds every layer on its unit, tells the shader which unit each
    // sampler reads and which layers are there, and fills the window.
    void drawPack(const TexturePack& pack) {
        ASSERT_TRUE(shaders->useShader("layers"));
        UniformInterface& uniforms = shaders->getUniformInterface();
        // Flags start at 0. A layer whose bindLayer returns false keeps 0, and its sampler uniform
        // is not set.
        int enabled[3] = {0, 0, 0};
        for (int layer = 0; layer < 3; ++layer) {
            // The active unit is chosen before bindLayer, so the layer's texture lands on the unit
            // with the same index, and the sampler is then given that index.
            glActiveTexture(GL_TEXTURE0 + layer);
            if (pack.bindLayer(layer, GL_TEXTURE_2D)) {
                enabled[layer] = 1;
                uniforms.setUniformInt(samplerSlotForLayer(layer), layer);
            }
        }
        // Sends one flag per layer. For example, a pack without specular sends {1, 1, 0}, and the
        // shader leaves that third black.
        uniforms.setUniformIntArray(textureEnabledUniform, enabled, 3);
        // The quad covers the whole 64x64 window, so all three thirds are drawn in one call.
        GLTest::drawPixelQuad(0, 0, 64, 64);
        shaders->unuse();
    }

    GLTest::TempDir dir;
    std::shared_ptr<GlobalTextureManager> textures;
    std::shared_ptr<GlobalShaderManager> shaders;
};

// x = 10, 32 and 54 fall in the left, middle and right thirds of the 64-pixel width (0-21, 21-43,
// 43-64).
TEST_F(TexturePackUnitsGL, EachLayerFeedsItsOwnSampler) {
    TexturePack pack;
    const TextureParameters parameters;
    ASSERT_TRUE(pack.setLayer(TexturePack::colorLayer, dir.file("col.png"), parameters));
    ASSERT_TRUE(pack.setLayer(TexturePack::glowLayer, dir.file("glow.png"), parameters));
    ASSERT_TRUE(pack.setLayer(TexturePack::specularLayer, dir.file("specular.png"), parameters));
    drawPack(pack);
    EXPECT_EQ(GLTest::readPixel(10, 32), rgb(255, 0, 0));
    EXPECT_EQ(GLTest::readPixel(32, 32), rgb(0, 255, 0));
    EXPECT_EQ(GLTest::readPixel(54, 32), rgb(0, 0, 255));
    // Colours alone would not show which unit held which texture. The binding query compares each
    // unit with the matching layer's texture name.
    for (int unit = 0; unit < 3; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), pack.getLayer(unit)->getTextureName()) << unit;
    }
}

// A texture is left bound on unit 2 before the draw. The test expects the draw to leave unit 2
// with no binding (0) and the right third black, not showing that stale texture.
TEST_F(TexturePackUnitsGL, MissingSpecularLayerLeavesItsUnitEmpty) {
    TexturePack pack;
    pack.setLayer(TexturePack::colorLayer, dir.file("col.png"), TextureParameters());
    pack.setLayer(TexturePack::glowLayer, dir.file("glow.png"), TextureParameters());
    glActiveTexture(GL_TEXTURE2);
    GLuint stale = 0;
    glGenTextures(1, &stale);
    glBindTexture(GL_TEXTURE_2D, stale);  // something left from an earlier draw
    drawPack(pack);
    EXPECT_EQ(GLTest::readPixel(10, 32), rgb(255, 0, 0));
    EXPECT_EQ(GLTest::readPixel(32, 32), rgb(0, 255, 0));
    EXPECT_EQ(GLTest::readPixel(54, 32), rgb(0, 0, 0));
    glActiveTexture(GL_TEXTURE2);
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    // Deletes the texture this test generated.
    glDeleteTextures(1, &stale);
}

}  // namespace
