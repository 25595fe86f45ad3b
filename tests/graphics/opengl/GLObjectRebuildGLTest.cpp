// A display-mode switch as the main loop does it: every GL object releases
// its names, the video mode is set again (a new GL context), every object
// rebuilds, and textures, framebuffers and shaders all work afterwards.
#include "graphics/opengl/GLTestSupport.h"

#include "graphics/opengl/FramebufferObject.h"
#include "graphics/opengl/GlobalOpenGLManager.h"
#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/texture/GlobalTextureManager.h"
#include "graphics/texture/TexturePack.h"

using namespace Project;
using GLTest::rgb;

namespace {

class GLObjectRebuildGL : public GLTest::GLWindowTest {};

TEST_F(GLObjectRebuildGL, ObjectsKeepWorkingAcrossAVideoModeChange) {
    auto openGL = std::make_shared<OpenGL::GlobalOpenGLManager>();
    OpenGL::GlobalOpenGLManager::setInstance(openGL);
    auto textures = std::make_shared<Texture::GlobalTextureManager>();
    Texture::GlobalTextureManager::setInstance(textures);
    auto shaders = std::make_shared<Shader::GlobalShaderManager>();
    Shader::GlobalShaderManager::setInstance(shaders);
    ASSERT_TRUE(shaders->loadShaderList(std::string(PROJECT_FIXTURE_DIR) + "/graphics/shaders/shaders.txt"));

    GLTest::TempDir dir;
    GLTest::writePng(dir.file("col.png"), 2, 2, std::vector<GLTest::Pixel>(4, rgb(0, 255, 0)));
    Texture::TexturePack pack;
    ASSERT_TRUE(pack.setLayer(0, dir.file("col.png"), OpenGL::TextureParameters()));
    OpenGL::FramebufferObject buffer;
    buffer.create();
    ASSERT_TRUE(buffer.attachTexture(0, GL_RGB, OpenGL::TextureParameters()));
    ASSERT_TRUE(shaders->useShader("flatLighting"));

    ASSERT_TRUE(openGL->releaseAll());
    EXPECT_FALSE(pack.isLoaded());
    EXPECT_FALSE(buffer.hasFramebuffer());
    EXPECT_FALSE(shaders->getProfile("flatLighting")->hasProgram());
    openWindow(GLTest::windowSize, GLTest::windowSize);
    ASSERT_TRUE(openGL->recreateAll());
    SetUp();  // the new context's default state, as every test starts with

    // The texture: reloaded from its file, same size, draws its image.
    ASSERT_TRUE(pack.isLoaded());
    EXPECT_TRUE(glIsTexture(pack.getLayer(0)->getTextureName()));
    EXPECT_EQ(pack.getNaturalWidth(), 2);
    pack.bind(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_2D);
    GLTest::drawPixelQuad(0, 0, 32, 32);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(GLTest::readPixel(16, 16), rgb(0, 255, 0));

    // The framebuffer: rebuilt at 0 x 0, takes its size back and renders.
    ASSERT_TRUE(buffer.hasTexture(0));
    buffer.setSize(16, 16);
    ASSERT_TRUE(buffer.bind(GL_FRAMEBUFFER_EXT));
    EXPECT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_EXT));
    glViewport(0, 0, 16, 16);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(GLTest::readPixel(8, 8), rgb(255, 0, 255));
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glViewport(0, 0, GLTest::windowSize, GLTest::windowSize);

    // The shader: rebuilt, put in use again by name, and drawing.
    ASSERT_TRUE(shaders->useShader("flatLighting"));
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(static_cast<GLuint>(program), shaders->getProfile("flatLighting")->getProgram());
    Shader::UniformInterface& uniforms = shaders->getUniformInterface();
    uniforms.setAttributeColor(Shader::glowFactorAttribute, OpenGL::Color(0, 0, 0, 1));
    uniforms.setAttributeColor(Shader::specularFactorAttribute, OpenGL::Color(0, 0, 0, 1));
    uniforms.setAttributeColor(Shader::glowColorAttribute, OpenGL::Color(0, 0, 1, 0));
    GLTest::drawPixelQuad(32, 32, 64, 64);
    shaders->unuse();
    EXPECT_EQ(GLTest::readPixel(48, 48), rgb(0, 0, 255));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    shaders.reset();
}

}  // namespace
