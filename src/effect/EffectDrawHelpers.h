#pragma once

// Immediate-mode drawing of the game's effects: lines whose width changes
// from vertex to vertex (open strips and closed loops of weighted vertices)
// and a textured frame around a box. Each draws with the GL colour, texture,
// blending and matrices it finds and changes none of them.

#include "effect/WeightedVertex.h"
#include "foundation/container/Vector.h"
#include "foundation/iterator/Iterator.h"

namespace Project {
namespace Spatial {
class AlignedBox2D;
}  // namespace Spatial

namespace OpenGL {

// One quad strip along the vertices: each vertex is widened to its weight
// across the bisector of its neighbouring segments' normals (the first and
// last across their own segment's normal); corners are not lengthened. A
// weight of 0 draws the line down to a point there. Fewer than two vertices
// draw nothing. The iterator is used up.
void drawWeightedLineStrip(Iterator::Iterator<WeightedVertex> vertices);

// The same closed into a loop: every vertex, the first and last included, is
// widened across the bisector of its two neighbouring segments, and the
// strip ends where it began. An empty list draws nothing.
void drawWeightedLineLoop(const Container::Vector<WeightedVertex>& vertices);

// Three quad strips around the box: side bands a wide, top and bottom bands
// b high, and the box itself. The texture's u runs from 0 at the outer side
// edges to 1 at the box, its v from 0 at the outer top and bottom edges to 1
// at the box, and the box itself is covered by texel (1, 1): a texture
// clamped at its edges that is opaque at (1, 1) and fades towards u = 0 and
// v = 0 gives a soft frame around a filled middle.
void drawBoxFrame(const Spatial::AlignedBox2D& box, double a, double b);

}  // namespace OpenGL
}  // namespace Project
