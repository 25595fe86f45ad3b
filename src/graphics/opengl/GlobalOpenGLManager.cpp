/*
 * A registry of live GL objects plus a released flag. releaseAll and recreateAll each walk a copy
 * of the registry and flip the flag only after every call has run.
 */
#include "graphics/opengl/GlobalOpenGLManager.h"

#include <vector>

#include "graphics/opengl/OpenGLObject.h"

namespace Project {
namespace OpenGL {

GlobalOpenGLManager::GlobalOpenGLManager() : released(false) {}

GlobalOpenGLManager::~GlobalOpenGLManager() {}

template <typename Call>
void GlobalOpenGLManager::forEachObject(Call call) {
    // A copy is taken because a call may register or unregister objects, which would disturb
    // iteration over the set itself.
    std::vector<OpenGLObject*> snapshot(objects.begin(), objects.end());
    for (OpenGLObject* object : snapshot) {
        // An object removed earlier in this walk is not called. Objects added during the walk are
        // not in the copy, so they are not called either.
        if (objects.contains(object)) call(object);
    }
}

bool GlobalOpenGLManager::releaseAll() {
    if (released) return false;
    forEachObject([](OpenGLObject* object) { object->releaseGLResources(); });
    released = true;
    return true;
}

bool GlobalOpenGLManager::recreateAll() {
    if (!released) return false;
    forEachObject([](OpenGLObject* object) { object->recreateGLResources(); });
    released = false;
    return true;
}

void GlobalOpenGLManager::addObject(OpenGLObject* object) {
    // Null pointers are never registered.
    if (object) objects.add(object);
}

void GlobalOpenGLManager::removeObject(OpenGLObject* object) { objects.remove(object); }

bool GlobalOpenGLManager::isRegistered(const OpenGLObject* object) const {
    return objects.contains(const_cast<OpenGLObject*>(object));
}

}  // namespace OpenGL
}  // namespace Project
