#pragma once

namespace Project {
namespace OpenGL {

// Base of everything that owns GL names (textures, framebuffers, shader
// programs). Those names die with the GL context, which is rebuilt whenever
// the window switches between windowed and fullscreen mode; the
// GlobalOpenGLManager then asks every object to release its names and,
// once the new context exists, to rebuild them from what it kept.
//
// An object registers itself with the manager for its whole life when the
// manager exists at construction. It is not copyable: a copy would share
// GL names that both copies delete.
class OpenGLObject {
public:
    OpenGLObject();
    OpenGLObject(const OpenGLObject&) = delete;
    OpenGLObject& operator=(const OpenGLObject&) = delete;
    virtual ~OpenGLObject();

    // Deletes the GL names held; keeps what is needed to rebuild them.
    virtual void releaseGLResources() = 0;
    // Rebuilds the GL names from what was kept. Must also cope with being
    // asked while it still holds live names (built during a release).
    virtual void recreateGLResources() = 0;
};

}  // namespace OpenGL
}  // namespace Project
