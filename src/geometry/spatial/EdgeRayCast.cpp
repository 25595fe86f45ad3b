/*
 * Casts a ray against a single edge and against the closed outline of a vertex sequence. Each
 * returns the nearest hit, with a normal facing the ray.
 */
#include "geometry/spatial/EdgeRayCast.h"

#include <cmath>
#include <cstdint>

#include "foundation/math/GeometryHelpers.h"

namespace Project {
namespace Spatial {

Math::RayHit2D castRayAtEdge(const Math::Ray2D& ray, const Math::Vector2& a, const Math::Vector2& b) {
    if (a == b) return Math::RayHit2D();
    double t = 0.0;
    if (!Math::lineSegmentIntersection(ray.getOrigin(), ray.getDirection(), a, b, &t)) {
        return Math::RayHit2D();
    }
    // A ray without direction gives no finite parameter.
    if (!std::isfinite(t) || !ray.isParameterInRange(t)) return Math::RayHit2D();
    return Math::RayHit2D(t, ray.pointAt(t), ray.facingNormal(b - a));
}

Math::RayHit2D castRayAtEdges(const Math::Ray2D& ray, const VertexSequence& vertices) {
    Math::RayHit2D best;
    std::uint32_t count = vertices.getVertexCount();
    for (std::uint32_t i = 0; i < vertices.getEdgeCount(); ++i) {
        // The modulo wraps the last edge from the final vertex back to vertex 0, so a sequence
        // with as many edges as vertices is treated as closed.
        Math::RayHit2D candidate = castRayAtEdge(ray, vertices.getVertex(i), vertices.getVertex((i + 1) % count));
        if (candidate.isCloserThan(best)) best = candidate;
    }
    return best;
}

}  // namespace Spatial
}  // namespace Project
