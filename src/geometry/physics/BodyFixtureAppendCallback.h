#pragma once

#include <box2d/b2_world_callbacks.h>

#include "foundation/container/AbstractContainer.h"
#include "geometry/physics/BodyCallback.h"

namespace Project {
namespace Physics {

// Appends every accepted fixture of a box query or ray cast to a container
// and lets the query go on (a ray unclipped).
class BodyFixtureAppendCallback : public BodyCallback, public b2QueryCallback, public b2RayCastCallback {
public:
    // The container is not owned and must outlive the queries.
    explicit BodyFixtureAppendCallback(Container::AbstractContainer<b2Fixture*>& target);

    bool ReportFixture(b2Fixture* fixture) override;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

private:
    Container::AbstractContainer<b2Fixture*>* target;
};

}  // namespace Physics
}  // namespace Project
