/*
 * Answers two yes-or-no questions. Each runs a callback, set up with the caller's filter and
 * ignored bodies, through the world, and reports clear when the callback recorded no hit.
 */
#include "geometry/physics/PhysicsQueries.h"

#include "geometry/physics/BodyAnyAtPointCallback.h"
#include "geometry/physics/BodyAnyCallback.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace Physics {

bool isSegmentClear(PhysicsWorld& world, const Math::Vector2& start, const Math::Vector2& end,
                    const FixtureFilter& filter, const BodySet& ignoredBodies) {
    BodyAnyCallback callback;
    callback.setFilter(filter);
    callback.setIgnoredBodies(ignoredBodies);
    world.rayCast(start, end, &callback);
    return !callback.hasHit();
}

bool isPointClear(PhysicsWorld& world, const Math::Vector2& point, const FixtureFilter& filter,
                  const BodySet& ignoredBodies) {
    BodyAnyAtPointCallback callback(point);
    callback.setFilter(filter);
    callback.setIgnoredBodies(ignoredBodies);
    // A box of no size at the point gathers the candidate fixtures; the callback, built with the
    // point, decides which of them count.
    world.queryAABB(Spatial::AlignedBox2D(point, point), &callback);
    return !callback.hasHit();
}

}  // namespace Physics
}  // namespace Project
