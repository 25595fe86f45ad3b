#pragma once

#include <memory>

#include <box2d/b2_world_callbacks.h>

#include "geometry/physics/BodyCallback.h"

namespace Project {
namespace Physics {

class PhysicsBody;

// Stops at the first accepted fixture of a box query or ray cast, whichever
// Box2D reports first (not necessarily the nearest), and keeps its body.
class BodyAnyCallback : public BodyCallback, public b2QueryCallback, public b2RayCastCallback {
public:
    BodyAnyCallback();

    bool ReportFixture(b2Fixture* fixture) override;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    // A body was found and still exists.
    bool hasHit() const;
    std::weak_ptr<PhysicsBody> getBody() const;

private:
    std::weak_ptr<PhysicsBody> body;
};

}  // namespace Physics
}  // namespace Project
