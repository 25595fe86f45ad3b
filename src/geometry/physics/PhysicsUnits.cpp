/*
 * Converts between world units and Box2D units by dividing or multiplying by one fixed scale, in
 * double on the world side and in float on Box2D's. It also bounds what may cross by a fixed
 * largest coordinate.
 */
#include "geometry/physics/PhysicsUnits.h"

#include <cmath>

#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace Physics {

namespace {
const double worldUnitsPerPhysicsUnit = 64.0;
const double largestWorldCoordinate = 16777216.0;
}  // namespace

double physicsScale() { return worldUnitsPerPhysicsUnit; }

// Divides in double, then narrows: 100 world units become 1.5625, and 1e41 becomes infinity as a
// float.
float toPhysicsUnits(double worldValue) { return static_cast<float>(worldValue / worldUnitsPerPhysicsUnit); }

// Widened before multiplying, so the product adds no float rounding of its own: 1.5625 gives 100.
double fromPhysicsUnits(float physicsValue) { return static_cast<double>(physicsValue) * worldUnitsPerPhysicsUnit; }

b2Vec2 toPhysicsVector(const Math::Vector2& worldVector) {
    return b2Vec2(toPhysicsUnits(worldVector.x()), toPhysicsUnits(worldVector.y()));
}

Math::Vector2 fromPhysicsVector(const b2Vec2& physicsVector) {
    return Math::Vector2(fromPhysicsUnits(physicsVector.x), fromPhysicsUnits(physicsVector.y));
}

b2Vec2 toB2Vec2(const Math::Vector2& vector) {
    return b2Vec2(static_cast<float>(vector.x()), static_cast<float>(vector.y()));
}

Math::Vector2 fromB2Vec2(const b2Vec2& vector) { return Math::Vector2(vector.x, vector.y); }

b2AABB toB2AABB(const Spatial::AlignedBox2D& box) {
    b2AABB result;
    // Each corner goes through toPhysicsVector: a box from (0, 0) to (128, 64) becomes (0, 0) to
    // (2, 1).
    result.lowerBound = toPhysicsVector(Math::Vector2(box.getMinX(), box.getMinY()));
    result.upperBound = toPhysicsVector(Math::Vector2(box.getMaxX(), box.getMaxY()));
    return result;
}

double maxWorldCoordinate() { return largestWorldCoordinate; }

// Written so that not-a-number fails too.
bool isWithinPhysicsRange(double worldValue) { return std::fabs(worldValue) <= largestWorldCoordinate; }

// Both axes must pass, so not-a-number in either fails.
bool isWithinPhysicsRange(const Math::Vector2& worldVector) {
    return isWithinPhysicsRange(worldVector.x()) && isWithinPhysicsRange(worldVector.y());
}

}  // namespace Physics
}  // namespace Project
