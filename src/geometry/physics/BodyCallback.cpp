/*
 * Holds the fixture filter and ignored-body set that query and ray-cast subclasses share.
 * Subclasses call acceptsFixture from their Box2D report methods, after setFilter and
 * setIgnoredBodies.
 */
#include "geometry/physics/BodyCallback.h"

#include <box2d/b2_fixture.h>

#include "geometry/physics/PhysicsBody.h"

namespace Project {
namespace Physics {

BodyCallback::BodyCallback() = default;

BodyCallback::~BodyCallback() = default;

void BodyCallback::setFilter(const FixtureFilter& newFilter) { filter = newFilter; }

void BodyCallback::setIgnoredBodies(const BodySet& bodies) { ignoredBodies = bodies; }

bool BodyCallback::acceptsFixture(const b2Fixture* fixture) const {
    // The checks stop at the first failure, so the filter and ignored set are consulted only when
    // physicsBodyOf gives a non-null result.
    return physicsBodyOf(fixture) && filter.accepts(fixture) && ignoredBodies.lacksBody(fixture->GetBody());
}

}  // namespace Physics
}  // namespace Project
