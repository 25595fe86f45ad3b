#pragma once

// A window with the game's own shader list loaded, a 64 x 64 camera whose
// world units are the window's pixels (world (0, 0) at pixel (32, 32)), a
// registry and a complete render view over them, for the render gl tests.

#include "graphics/opengl/GLTestSupport.h"

#include <memory>

#include "graphics/opengl/Camera2D.h"
#include "graphics/opengl/Viewport.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/RenderView.h"
#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/texture/GlobalTextureManager.h"

namespace RenderTest {

const std::string gameShaderList = std::string(PROJECT_DATA_DIR) + "/shaders/shaderList.txt";

class RenderGLTest : public GLTest::GLWindowTest {
protected:
    RenderGLTest() : viewport(0, 0, GLTest::windowSize, GLTest::windowSize) {}

    void SetUp() override {
        GLTest::GLWindowTest::SetUp();
        textures = std::make_shared<Project::Texture::GlobalTextureManager>();
        Project::Texture::GlobalTextureManager::setInstance(textures);
        shaders = std::make_shared<Project::Shader::GlobalShaderManager>();
        Project::Shader::GlobalShaderManager::setInstance(shaders);
        ASSERT_TRUE(shaders->loadShaderList(gameShaderList));
        ASSERT_TRUE(shaders->hasProfile("flatLighting"));
        camera = std::make_shared<Project::OpenGL::Camera2D>();
        camera->setSize(GLTest::windowSize, GLTest::windowSize);
        view.setRegistry(&registry);
        view.setViewport(&viewport);
        view.setCamera(camera.get());
        // The game's fixed state: blending on, depth off.
        glEnable(GL_BLEND);
    }
    void TearDown() override {
        registry.clearLayers();
        shaders.reset();  // deletes its programs while the context lives
        textures.reset();
        glUseProgram(0);
        glActiveTexture(GL_TEXTURE0);
    }

    std::shared_ptr<Project::Texture::GlobalTextureManager> textures;
    std::shared_ptr<Project::Shader::GlobalShaderManager> shaders;
    Project::OpenGL::Viewport viewport;
    std::shared_ptr<Project::OpenGL::Camera2D> camera;
    Project::Render::RenderLayerRegistry registry;
    Project::Render::RenderView view;
};

inline GLint integerState(GLenum name) {
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

// Whether two pixels differ by at most one step in every channel (the
// shader's float maths rounds either way).
inline bool near(const GLTest::Pixel& a, const GLTest::Pixel& b) {
    for (int c = 0; c < 4; ++c) {
        if (a[c] - b[c] > 1 || b[c] - a[c] > 1) return false;
    }
    return true;
}

}  // namespace RenderTest
