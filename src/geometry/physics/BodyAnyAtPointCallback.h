#pragma once

#include <memory>

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include "foundation/math/Vector2.h"
#include "geometry/physics/BodyCallback.h"

namespace Project {
namespace Physics {

class PhysicsBody;

// A box query that stops at the first accepted fixture containing a point
// (fixtures whose bounding box merely holds it do not count).
class BodyAnyAtPointCallback : public BodyCallback, public b2QueryCallback {
public:
    // World units.
    explicit BodyAnyAtPointCallback(const Math::Vector2& worldPoint);

    bool ReportFixture(b2Fixture* fixture) override;

    bool hasHit() const;
    std::weak_ptr<PhysicsBody> getBody() const;

private:
    std::weak_ptr<PhysicsBody> body;
    b2Vec2 point;  // physics units
};

}  // namespace Physics
}  // namespace Project
