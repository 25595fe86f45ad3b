#pragma once

// The small immediate-mode helpers that all drawing code shares: vectors as
// vertices and texture coordinates, transforms as matrix steps, clip planes,
// the primitive for a vertex count, textured quads and pixel formats.

#include <array>
#include <cstdint>

#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace OpenGL {

// One vertex at (v.x, v.y).
void glVertexVector(const Math::Vector2& v);
// One texture coordinate (v.x, v.y).
void glTexCoordVector(const Math::Vector2& v);
// Translates the current matrix by (v.x, v.y, 0).
void glTranslateVector(const Math::Vector2& v);

// Multiplies the current matrix by the translation, then the global scale,
// the rotation (degrees about z) and the scale, skipping identity parts: a
// vertex is scaled, rotated, scaled by the global scale, then translated.
void applyTransform(const Math::Transform2D& transform);

// The plane equation (a, b, c, d) for glClipPlane of the vertical plane
// through p and q; the half to the right of the direction p -> q is kept.
std::array<double, 4> clipPlaneThrough(const Math::Vector2& p, const Math::Vector2& q);

// GL_TRIANGLES for 3, GL_QUADS for 4, GL_POLYGON for any other count.
uint32_t primitiveForVertexCount(uint32_t count);

// One GL_QUADS primitive with the corners (a.x, a.y), (a.x, b.y), (b.x, b.y),
// (b.x, a.y) and the texture coordinates built the same way from ta and tb.
void drawTexturedQuad(const Math::Vector2& a, const Math::Vector2& ta, const Math::Vector2& b,
                      const Math::Vector2& tb);

// GL_LUMINANCE for 1 byte per pixel, GL_RGBA for 4, GL_RGB otherwise.
uint32_t glFormatForBytesPerPixel(int bytesPerPixel);

// Clears the GL error flags (bounded, for a context that keeps reporting).
void clearGLErrors();

}  // namespace OpenGL
}  // namespace Project
