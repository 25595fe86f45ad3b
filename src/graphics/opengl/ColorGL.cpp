/*
 * Thin wrappers that pass a Color's components to the fixed-function current colour or to the
 * clear colour.
 */
#include "graphics/opengl/ColorGL.h"

#include <GL/glew.h>

namespace Project {
namespace OpenGL {

// glColor4fv reads four consecutive floats starting at data().
void applyColor(const Color& color) { glColor4fv(color.data()); }

void setColorWithAlpha(const Color& color, float alpha) {
    glColor4f(color.getRed(), color.getGreen(), color.getBlue(), alpha);
}

void applyClearColor(const Color& color) {
    glClearColor(color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha());
}

}  // namespace OpenGL
}  // namespace Project
