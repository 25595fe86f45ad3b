#pragma once

#include "foundation/container/Set.h"
#include "foundation/misc/Singleton.h"

namespace Project {
namespace OpenGL {

class OpenGLObject;

// Knows every live GL object so that all of them can drop their GL names
// before the context is destroyed and rebuild them in the new one. The
// start-up code owns it; it does not own the objects, which register and
// unregister themselves.
//
// A fullscreen toggle is: releaseAll, set the new video mode, recreateAll.
// The released flag makes each half happen exactly once per switch.
class GlobalOpenGLManager : public Misc::Singleton<GlobalOpenGLManager> {
public:
    GlobalOpenGLManager();
    ~GlobalOpenGLManager() override;

    GlobalOpenGLManager(const GlobalOpenGLManager&) = delete;
    GlobalOpenGLManager& operator=(const GlobalOpenGLManager&) = delete;

    // False, and nothing happens, when already released. Otherwise every
    // registered object releases its names, in address order.
    bool releaseAll();
    // False, and nothing happens, when not released. Otherwise every
    // registered object rebuilds its names, in address order.
    bool recreateAll();
    bool isReleased() const { return released; }

    // Called by OpenGLObject's constructor and destructor.
    void addObject(OpenGLObject* object);
    void removeObject(OpenGLObject* object);
    bool isRegistered(const OpenGLObject* object) const;
    unsigned int getObjectCount() const { return objects.size(); }

private:
    // Objects may come and go while the others release or rebuild (a
    // texture holder dropping its last reference, say): the walk goes over a
    // snapshot and skips whatever is no longer registered.
    template <typename Call>
    void forEachObject(Call call);

    Container::Set<OpenGLObject*> objects;  // not owned
    bool released;
};

}  // namespace OpenGL
}  // namespace Project
