#pragma once

#include <box2d/b2_body.h>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Physics {

// A Box2D body definition with setters that take the game's types and units.
// It is the Box2D definition itself, so fields without a setter (damping,
// bullet, velocities) are set on it directly, in physics units.
//
// Defaults are Box2D's: static, at (0, 0), angle 0, at rest, no damping,
// sleeping allowed, awake, free to rotate, no bullet, enabled, gravity
// scale 1. Every setter returns the definition for chaining.
class BodyDef : public b2BodyDef {
public:
    BodyDef();

    // 0 static, 1 kinematic, 2 dynamic.
    BodyDef& setType(b2BodyType bodyType);
    // World units.
    BodyDef& setPosition(const Math::Vector2& worldPosition);
    BodyDef& setAngle(const Math::Angle& bodyAngle);
    BodyDef& setGravityScale(float scale);
    BodyDef& setAllowSleep(bool allow);
    BodyDef& setFixedRotation(bool fixed);
};

}  // namespace Physics
}  // namespace Project
