#pragma once

#include <memory>

#include <box2d/b2_math.h>

#include "foundation/math/Vector2.h"

class b2Fixture;

namespace Project {
namespace Physics {

class PhysicsBody;

// What a ray cast hit: the body and fixture, the fraction along the ray, the
// point (kept in physics units) and the unit surface normal. A hit counts
// only while its body lives.
class RayCastHit {
public:
    // No hit.
    RayCastHit();

    void clear();
    bool hasHit() const;

    std::weak_ptr<PhysicsBody> getBody() const;
    b2Fixture* getFixture() const;
    // Also takes the PhysicsBody of the fixture's body, or none.
    void setFixture(b2Fixture* fixture);
    float getFraction() const;
    void setFraction(float value);
    // World units.
    Math::Vector2 getPoint() const;
    // Physics units.
    void setPoint(const b2Vec2& physicsPoint);
    // Unit length, unscaled.
    Math::Vector2 getNormal() const;
    void setNormal(const b2Vec2& unitNormal);

private:
    std::weak_ptr<PhysicsBody> body;
    b2Fixture* fixture;
    float fraction;
    b2Vec2 point;
    b2Vec2 normal;
};

}  // namespace Physics
}  // namespace Project
