/*
 * Ties each GL object's lifetime to the manager's registry. Construction registers the object and
 * destruction unregisters it, each only when the singleton instance exists at that moment.
 */
#include "graphics/opengl/OpenGLObject.h"

#include "graphics/opengl/GlobalOpenGLManager.h"

namespace Project {
namespace OpenGL {

OpenGLObject::OpenGLObject() {
    GlobalOpenGLManager* manager = GlobalOpenGLManager::getInstance();
    if (manager) manager->addObject(this);
}

OpenGLObject::~OpenGLObject() {
    GlobalOpenGLManager* manager = GlobalOpenGLManager::getInstance();
    if (manager) manager->removeObject(this);
}

}  // namespace OpenGL
}  // namespace Project
