#pragma once

// Immediate-mode drawing of the shapes of the geometry layer: outlines,
// solid shapes, debug shapes, markers and frames. The caller sets colour,
// blending, textures and matrices; each function emits its primitives
// (one per shape) and changes no other GL state.

#include "foundation/math/Vector2.h"

namespace Project {
namespace Spatial {
class AlignedBox2D;
class BaseConvexPolygon2D;
class LineStrip2D;
class ShapeList;
class SpatialObject2D;
}  // namespace Spatial

namespace OpenGL {

// The segment count drawSpatialObject gives circles.
const int defaultCircleSegments = 64;

// Picks the drawing by the shape's type code: the four polygon kinds
// through drawPolygon, a vertex as a point at its centre, a line segment,
// a circle of defaultCircleSegments, line strips and curves as vertex
// chains, every live member of a composite, the held shape of an
// inheritor.
void drawSpatialObject(const Spatial::SpatialObject2D& shape, bool filled);

// Filled: a triangle fan from the shape's centre over the vertices and
// back to vertex 0. Outlined: a line loop of the vertices. A polygon
// without vertices draws nothing.
void drawPolygon(const Spatial::BaseConvexPolygon2D& polygon, bool filled);

// A point when the ends coincide exactly, else a line.
void drawSegment(const Math::Vector2& a, const Math::Vector2& b);

// Quads when filled, else a line loop, over the box's four corners.
void drawBox(const Spatial::AlignedBox2D& box, bool filled);

// A point at the centre for a radius of 0 or less. Otherwise a fan from the
// centre (filled) or a line loop through the points of a shared table of
// 256 directions, taking every (256 / segments)-th entry (at least every
// one, at most every 64th); segments below 1 count as 1.
void drawCircle(const Math::Vector2& centre, double radius, bool filled, int segments);

// A line loop for a closed strip, else a line strip, over its traversal
// vertices (a curve's subdivided points).
void drawVertexChain(const Spatial::LineStrip2D& strip);

// drawSpatialObject for every entry that holds a shape, in list order.
void drawShapeList(const Spatial::ShapeList& list, bool filled);

}  // namespace OpenGL
}  // namespace Project
