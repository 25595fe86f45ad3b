/*
 * Box2D query and ray-cast callback that keeps the body of the first accepted fixture reported and
 * ends the search there.
 */
#include "geometry/physics/BodyAnyCallback.h"

#include "geometry/physics/PhysicsBody.h"

namespace Project {
namespace Physics {

BodyAnyCallback::BodyAnyCallback() = default;

bool BodyAnyCallback::ReportFixture(b2Fixture* fixture) {
    if (!acceptsFixture(fixture)) return true;
    body = physicsBodyOf(fixture)->getSelf();
    return false;
}

float BodyAnyCallback::ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) {
    // In a ray cast, 1 continues without clipping the ray and 0 ends the cast, so rejected
    // fixtures do not shorten it.
    if (!acceptsFixture(fixture)) return 1.0f;
    body = physicsBodyOf(fixture)->getSelf();
    return 0.0f;
}

bool BodyAnyCallback::hasHit() const { return !body.expired(); }

std::weak_ptr<PhysicsBody> BodyAnyCallback::getBody() const { return body; }

}  // namespace Physics
}  // namespace Project
