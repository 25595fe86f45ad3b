// Texture references, their sharing through the texture manager, texture
// packs and the plain binder, on a real context.
#include "graphics/opengl/GLTestSupport.h"

#include "graphics/opengl/GlobalOpenGLManager.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/GlobalTextureManager.h"
#include "graphics/texture/TexturePack.h"
#include "graphics/texture/TextureTestObjects.h"

using namespace Project::Texture;
using Project::OpenGL::TextureParameters;
using GLTest::rgb;

namespace {

// The name of the texture currently bound to GL_TEXTURE_2D, 0 when none is bound.
GLuint boundTexture() {
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<GLuint>(name);
}

class TextureGL : public GLTest::GLWindowTest {
protected:
    // The manager is installed before any loadTexture call, so the tests that load textures share
    // through it. The red and green images are 4 x 2 and blue is 2 x 2.
    void SetUp() override {
        GLTest::GLWindowTest::SetUp();
        manager = std::make_shared<GlobalTextureManager>();
        GlobalTextureManager::setInstance(manager);
        GLTest::writePng(dir.file("red.png"), 4, 2, std::vector<GLTest::Pixel>(8, rgb(255, 0, 0)));
        GLTest::writePng(dir.file("green.png"), 4, 2, std::vector<GLTest::Pixel>(8, rgb(0, 255, 0)));
        GLTest::writePng(dir.file("blue.png"), 2, 2, std::vector<GLTest::Pixel>(4, rgb(0, 0, 255)));
    }

    // Clamping on both axes differs from the default parameters, so the same image loaded with
    // each must give separate textures.
    static TextureParameters clamped() {
        TextureParameters parameters;
        parameters.wrapS = parameters.wrapT = GL_CLAMP_TO_EDGE;
        return parameters;
    }

    GLTest::TempDir dir;
    std::shared_ptr<GlobalTextureManager> manager;
};

TEST_F(TextureGL, ImageReferenceLoadsOnceAndReloadsOnRecreate) {
    // Construction loads at once, so the name and size are available without a bind.
    ImageTextureRef reference(dir.file("red.png"), TextureParameters());
    ASSERT_NE(reference.getTextureName(), 0u);
    EXPECT_EQ(reference.getWidth(), 4);
    EXPECT_EQ(reference.getHeight(), 2);

    reference.releaseGLResources();
    EXPECT_EQ(reference.getTextureName(), 0u);
    // Recreating loads from the file again; the last texel at (3,1) shows the whole image came
    // back.
    reference.recreateGLResources();
    ASSERT_NE(reference.getTextureName(), 0u);
    glBindTexture(GL_TEXTURE_2D, reference.getTextureName());
    int width = 0, height = 0;
    std::vector<unsigned char> texels = GLTest::readBoundTexture(width, height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(GLTest::texel(texels, width, 3, 1), rgb(255, 0, 0));

    // A missing file leaves name 0 and width 0 rather than failing the construction.
    ImageTextureRef missing(dir.file("missing.png"), TextureParameters());
    EXPECT_EQ(missing.getTextureName(), 0u);
    EXPECT_EQ(missing.getWidth(), 0);
}

TEST_F(TextureGL, ManagerSharesLiveTexturesAndReloadsExpiredOnes) {
    std::shared_ptr<ImageTextureRef> first = manager->getTexture(dir.file("red.png"), TextureParameters());
    // loadTexture goes through the installed manager, so it returns the same reference as
    // getTexture.
    std::shared_ptr<ImageTextureRef> second = loadTexture(dir.file("red.png"), TextureParameters());
    EXPECT_EQ(first, second);
    GLuint name = first->getTextureName();
    ASSERT_NE(name, 0u);

    first.reset();
    second.reset();
    EXPECT_FALSE(glIsTexture(name));  // the last holder deleted it
    std::shared_ptr<ImageTextureRef> again = loadTexture(dir.file("red.png"), TextureParameters());
    ASSERT_NE(again->getTextureName(), 0u);
    EXPECT_EQ(manager->getEntryCount(), 1u);  // the expired entry was replaced

    // Paths are exact text: another spelling is another texture.
    std::shared_ptr<ImageTextureRef> other = loadTexture(dir.file("./red.png"), TextureParameters());
    EXPECT_NE(other, again);
}

TEST_F(TextureGL, RepeatingAndClampedUsersOfOneImageGetTheirOwnTextures) {
    std::shared_ptr<ImageTextureRef> repeating = loadTexture(dir.file("red.png"), TextureParameters());
    // Parameters are part of the sharing key: equal parameters share and different ones do not.
    std::shared_ptr<ImageTextureRef> clampedRef = loadTexture(dir.file("red.png"), clamped());
    std::shared_ptr<ImageTextureRef> clampedAgain = loadTexture(dir.file("red.png"), clamped());
    ASSERT_NE(repeating, clampedRef);
    EXPECT_EQ(clampedRef, clampedAgain);
    for (const auto& reference : {repeating, clampedRef}) {
        glBindTexture(GL_TEXTURE_2D, reference->getTextureName());
        GLint wrap = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
        EXPECT_EQ(wrap, reference->getParameters().wrapS);
    }
}

TEST_F(TextureGL, WithoutManagerEveryRequestLoadsItsOwn) {
    // With the test's only pointer dropped, each request builds a reference of its own with its
    // own GL name.
    manager.reset();
    std::shared_ptr<ImageTextureRef> a = loadTexture(dir.file("red.png"), TextureParameters());
    std::shared_ptr<ImageTextureRef> b = loadTexture(dir.file("red.png"), TextureParameters());
    EXPECT_NE(a, b);
    EXPECT_NE(a->getTextureName(), b->getTextureName());
}

TEST_F(TextureGL, ReferencesFollowTheGlobalReleaseAndRecreate) {
    auto openGL = std::make_shared<Project::OpenGL::GlobalOpenGLManager>();
    Project::OpenGL::GlobalOpenGLManager::setInstance(openGL);
    std::shared_ptr<ImageTextureRef> red = loadTexture(dir.file("red.png"), TextureParameters());
    // Loading registers the reference with the installed GL manager, which is what lets releaseAll
    // and recreateAll reach it.
    EXPECT_TRUE(openGL->isRegistered(red.get()));
    openGL->releaseAll();
    EXPECT_EQ(red->getTextureName(), 0u);
    openGL->recreateAll();
    EXPECT_NE(red->getTextureName(), 0u);
    EXPECT_EQ(red->getWidth(), 4);
}

TEST_F(TextureGL, PackLayersLoadBindAndShareImages) {
    TexturePack pack;
    EXPECT_FALSE(pack.isLoaded());
    // An empty pack has nothing to bind and reports failure.
    EXPECT_FALSE(pack.bind(GL_TEXTURE_2D));
    EXPECT_TRUE(pack.setLayer(TexturePack::colorLayer, dir.file("red.png"), clamped()));
    EXPECT_TRUE(pack.setLayer(TexturePack::glowLayer, dir.file("green.png"), clamped()));
    // An empty path and a layer index past the last layer are both refused.
    EXPECT_FALSE(pack.setLayer(TexturePack::specularLayer, "", clamped()));
    EXPECT_FALSE(pack.setLayer(5, dir.file("red.png"), clamped()));
    EXPECT_EQ(pack.getNaturalWidth(), 4);
    EXPECT_EQ(pack.getNaturalHeight(), 2);
    // The natural size comes from the 4 x 2 colour image, so a forced height of 1 gives a width of
    // 1 * 4 / 2 = 2.
    pack.setForcedHeight(1);
    EXPECT_EQ(pack.getWidth(), 2);

    EXPECT_TRUE(pack.bind(GL_TEXTURE_2D));
    EXPECT_EQ(boundTexture(), pack.getLayer(0)->getTextureName());
    // Texture 99 is bound first so the next check shows the failed layer bind really replaced it
    // with 0.
    glBindTexture(GL_TEXTURE_2D, 99);
    EXPECT_FALSE(pack.bindLayer(2, GL_TEXTURE_2D));  // no specular image: texture 0
    EXPECT_EQ(boundTexture(), 0u);
    EXPECT_TRUE(pack.bindLayer(1, GL_TEXTURE_2D));
    EXPECT_EQ(boundTexture(), pack.getLayer(1)->getTextureName());

    // Another pack naming the same colour image shares its GL texture.
    TexturePack other;
    other.setLayer(0, dir.file("red.png"), clamped());
    EXPECT_EQ(other.getLayer(0)->getTextureName(), pack.getLayer(0)->getTextureName());

    // A layer set again drops its old image.
    EXPECT_FALSE(pack.setLayer(0, dir.file("missing.png"), clamped()));
    EXPECT_TRUE(pack.isLoaded());
    EXPECT_EQ(pack.getNaturalWidth(), 0);
}

TEST_F(TextureGL, GlowOnlyPackIsLoadedButHasNoNaturalSize) {
    TexturePack pack;
    pack.setLayer(TexturePack::glowLayer, dir.file("blue.png"), TextureParameters());
    EXPECT_TRUE(pack.isLoaded());
    EXPECT_TRUE(pack.bind(GL_TEXTURE_2D));
    // With no colour layer, bind falls back to the glow layer.
    EXPECT_EQ(boundTexture(), pack.getLayer(1)->getTextureName());
    EXPECT_EQ(pack.getWidth(), 0);
    EXPECT_EQ(pack.getHeight(), 0);
    // Layer keys match the list-file words, such as col; an out-of-range layer gives an empty key.
    EXPECT_EQ(TexturePack::layerKey(0), "col");
    EXPECT_EQ(TexturePack::layerKey(1), "glow");
    EXPECT_EQ(TexturePack::layerKey(2), "spec");
    EXPECT_EQ(TexturePack::layerKey(3), "");
}

TEST_F(TextureGL, TexCoordsFollowTheFlips) {
    // Unflipped, corners 0 to 3 take (0,0), (0,1), (1,1) and (1,0). flipX swaps s between 0 and 1,
    // and flipY swaps t.
    TextureTest::FixedModularTexture texture(8, 8);
    const struct {
        bool flipX, flipY;
        int corner;
        float s, t;
    } cases[] = {
        {false, false, 0, 0, 0}, {false, false, 1, 0, 1}, {false, false, 2, 1, 1}, {false, false, 3, 1, 0},
        {true, false, 0, 1, 0},  {true, false, 2, 0, 1},  {false, true, 0, 0, 1},  {true, true, 1, 1, 0},
    };
    for (const auto& c : cases) {
        texture.setFlipX(c.flipX);
        texture.setFlipY(c.flipY);
        // The sentinel -7 shows whether emitTexCoord issued a coordinate at all.
        glTexCoord2f(-7, -7);
        texture.emitTexCoord(c.corner);
        GLfloat coords[4];
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coords);
        EXPECT_EQ(coords[0], c.s) << c.flipX << c.flipY << c.corner;
        EXPECT_EQ(coords[1], c.t) << c.flipX << c.flipY << c.corner;
    }
    glTexCoord2f(-7, -7);
    texture.emitTexCoord(4);  // no such corner: nothing issued
    GLfloat coords[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coords);
    EXPECT_EQ(coords[0], -7);
}

TEST_F(TextureGL, PlainBinderBindsThroughTheTextureAndUnbinds) {
    TexturePack empty;
    TexturePack red;
    red.setLayer(0, dir.file("red.png"), TextureParameters());
    BaseTextureBinder binder;
    // The binder binds the pack's colour layer.
    EXPECT_TRUE(binder.bindTexture(red));
    EXPECT_EQ(boundTexture(), red.getLayer(0)->getTextureName());
    // The binder's result does not depend on whether the pack had anything to bind.
    EXPECT_TRUE(binder.bindTexture(empty));  // true whatever the texture said
    binder.unbind();
    EXPECT_EQ(boundTexture(), 0u);

    // What was bound is what draws: the pack's colour image fills the quad.
    binder.bindTexture(red);
    glEnable(GL_TEXTURE_2D);
    // The quad only covers pixels around (16,16), so (40,40) must stay black.
    GLTest::drawPixelQuad(8, 8, 24, 24);
    glDisable(GL_TEXTURE_2D);
    EXPECT_EQ(GLTest::readPixel(16, 16), rgb(255, 0, 0));
    EXPECT_EQ(GLTest::readPixel(40, 40), rgb(0, 0, 0));
}

}  // namespace
