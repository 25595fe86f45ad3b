/*
 * Immediate-mode helpers shared by the drawing code. Each issues fixed-function GL calls against
 * the current context and matrix and keeps no state of its own.
 */
#include "graphics/opengl/GLFunctions.h"

#include <GL/glew.h>

namespace Project {
namespace OpenGL {

void glVertexVector(const Math::Vector2& v) { glVertex2d(v.x(), v.y()); }

void glTexCoordVector(const Math::Vector2& v) { glTexCoord2d(v.x(), v.y()); }

void glTranslateVector(const Math::Vector2& v) { glTranslated(v.x(), v.y(), 0.0); }

void applyTransform(const Math::Transform2D& transform) {
    // The matrix call issued first acts last on vertices, so the translation ends up applied after
    // the scales and rotation.
    glTranslateVector(transform.getTranslation());
    if (!transform.hasIdentityGlobalScale()) {
        glScaled(transform.getGlobalScaleX(), transform.getGlobalScaleY(), 1.0);
    }
    if (!transform.hasIdentityRotation()) {
        glRotated(transform.getRotationDegrees(), 0.0, 0.0, 1.0);
    }
    if (!transform.hasIdentityScale()) {
        glScaled(transform.getScaleX(), transform.getScaleY(), 1.0);
    }
}

std::array<double, 4> clipPlaneThrough(const Math::Vector2& p, const Math::Vector2& q) {
    // Example: p = (0, 0) and q = (1, 0) give (0, -1, 0, 0). GL keeps points where -y >= 0, that
    // is y <= 0, which lies right of heading along +x.
    return {q.y() - p.y(), p.x() - q.x(), 0.0, p.y() * q.x() - p.x() * q.y()};
}

uint32_t primitiveForVertexCount(uint32_t count) {
    if (count == 3) return GL_TRIANGLES;
    if (count == 4) return GL_QUADS;
    return GL_POLYGON;
}

void drawTexturedQuad(const Math::Vector2& a, const Math::Vector2& ta, const Math::Vector2& b,
                      const Math::Vector2& tb) {
    glBegin(GL_QUADS);
    glTexCoord2d(ta.x(), ta.y());
    glVertex2d(a.x(), a.y());
    // Each corner takes the texture coordinate built from the same components, so the texture maps
    // straight onto the box.
    glTexCoord2d(ta.x(), tb.y());
    glVertex2d(a.x(), b.y());
    glTexCoord2d(tb.x(), tb.y());
    glVertex2d(b.x(), b.y());
    glTexCoord2d(tb.x(), ta.y());
    glVertex2d(b.x(), a.y());
    glEnd();
}

uint32_t glFormatForBytesPerPixel(int bytesPerPixel) {
    // For example, 2 or 3 bytes per pixel both give GL_RGB.
    if (bytesPerPixel == 1) return GL_LUMINANCE;
    if (bytesPerPixel == 4) return GL_RGBA;
    return GL_RGB;
}

void clearGLErrors() {
    // GL keeps one flag per kind of error; a handful of reads clears them all.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace OpenGL
}  // namespace Project
