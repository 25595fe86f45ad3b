/*
 * Box2D box-query callback that keeps the body of the first accepted fixture whose shape contains
 * the point; the point is converted to physics units once, in the constructor.
 */
#include "geometry/physics/BodyAnyAtPointCallback.h"

#include <box2d/b2_fixture.h>

#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsUnits.h"

namespace Project {
namespace Physics {

BodyAnyAtPointCallback::BodyAnyAtPointCallback(const Math::Vector2& worldPoint)
    : point(toPhysicsVector(worldPoint)) {}

bool BodyAnyAtPointCallback::ReportFixture(b2Fixture* fixture) {
    // Returning true continues past rejected fixtures and those the point misses; false ends the
    // query after the hit.
    if (!acceptsFixture(fixture) || !fixture->TestPoint(point)) return true;
    body = physicsBodyOf(fixture)->getSelf();
    return false;
}

bool BodyAnyAtPointCallback::hasHit() const { return !body.expired(); }

std::weak_ptr<PhysicsBody> BodyAnyAtPointCallback::getBody() const { return body; }

}  // namespace Physics
}  // namespace Project
