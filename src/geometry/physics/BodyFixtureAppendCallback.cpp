/*
 * Collects every accepted fixture into a caller-owned container, from either an AABB query or a
 * ray cast.
 */
#include "geometry/physics/BodyFixtureAppendCallback.h"

namespace Project {
namespace Physics {

BodyFixtureAppendCallback::BodyFixtureAppendCallback(Container::AbstractContainer<b2Fixture*>& target)
    : target(&target) {}

bool BodyFixtureAppendCallback::ReportFixture(b2Fixture* fixture) {
    if (acceptsFixture(fixture)) target->add(fixture);
    // True keeps the query going after every fixture, accepted or not.
    return true;
}

float BodyFixtureAppendCallback::ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) {
    if (acceptsFixture(fixture)) target->add(fixture);
    // 1 leaves the ray at full length, so every fixture along the whole ray is reported.
    return 1.0f;
}

}  // namespace Physics
}  // namespace Project
