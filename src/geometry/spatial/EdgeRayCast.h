#pragma once

#include "foundation/math/Ray2D.h"
#include "foundation/math/RayHit2D.h"
#include "foundation/math/Vector2.h"
#include "geometry/spatial/VertexSequence.h"

namespace Project {
namespace Spatial {

// Where the ray crosses the closed edge a-b within its parameter range: a hit
// whose normal is the edge's perpendicular facing against the ray. A miss when
// there is no such crossing, and for an edge of zero length, which has no
// direction to take a normal from.
Math::RayHit2D castRayAtEdge(const Math::Ray2D& ray, const Math::Vector2& a, const Math::Vector2& b);
// The nearest hit over every edge of the sequence, the earliest edge winning
// a tie.
Math::RayHit2D castRayAtEdges(const Math::Ray2D& ray, const VertexSequence& vertices);

}  // namespace Spatial
}  // namespace Project
