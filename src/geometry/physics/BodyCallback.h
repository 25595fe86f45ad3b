#pragma once

#include "geometry/physics/BodySet.h"
#include "geometry/physics/FixtureFilter.h"

class b2Fixture;

namespace Project {
namespace Physics {

// Base of the game's box-query and ray-cast callbacks: a fixture filter and
// the bodies to pass over.
class BodyCallback {
public:
    BodyCallback();
    virtual ~BodyCallback();

    void setFilter(const FixtureFilter& newFilter);
    void setIgnoredBodies(const BodySet& bodies);

    // The filter accepts the fixture and its body is not ignored. A body that
    // is being destroyed (it has no PhysicsBody any more) never counts.
    bool acceptsFixture(const b2Fixture* fixture) const;

private:
    FixtureFilter filter;
    BodySet ignoredBodies;
};

}  // namespace Physics
}  // namespace Project
