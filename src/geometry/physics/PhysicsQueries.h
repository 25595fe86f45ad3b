#pragma once

// The two ready-made questions to the physics world, which travel together.

#include "foundation/math/Vector2.h"

namespace Project {
namespace Physics {

class BodySet;
class FixtureFilter;
class PhysicsWorld;

// True when no fixture the filter accepts, on a body not ignored, lies on the
// segment (world units); true for a segment of no length.
bool isSegmentClear(PhysicsWorld& world, const Math::Vector2& start, const Math::Vector2& end,
                    const FixtureFilter& filter, const BodySet& ignoredBodies);

// True when no such fixture contains the point (world units).
bool isPointClear(PhysicsWorld& world, const Math::Vector2& point, const FixtureFilter& filter,
                  const BodySet& ignoredBodies);

}  // namespace Physics
}  // namespace Project
