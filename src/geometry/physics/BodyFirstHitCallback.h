#pragma once

#include <box2d/b2_world_callbacks.h>

#include "geometry/physics/BodyCallback.h"
#include "geometry/physics/RayCastHit.h"

namespace Project {
namespace Physics {

// A ray cast that keeps the nearest accepted hit: each accepted fixture
// shortens the ray to itself, rejected ones are passed over.
class BodyFirstHitCallback : public BodyCallback, public b2RayCastCallback {
public:
    BodyFirstHitCallback();

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    // Empties the hit, before a callback is used again.
    void reset();
    const RayCastHit& getHit() const;

private:
    RayCastHit hit;
};

}  // namespace Physics
}  // namespace Project
