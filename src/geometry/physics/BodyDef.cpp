/*
 * Setters for a Box2D body definition that convert game values as they store them. The position
 * goes through toPhysicsVector and the angle becomes radians; the other values are stored
 * unchanged. Each setter returns the definition so calls can be chained.
 */
#include "geometry/physics/BodyDef.h"

#include "geometry/physics/PhysicsUnits.h"

namespace Project {
namespace Physics {

BodyDef::BodyDef() = default;

BodyDef& BodyDef::setType(b2BodyType bodyType) {
    type = bodyType;
    return *this;
}

BodyDef& BodyDef::setPosition(const Math::Vector2& worldPosition) {
    position = toPhysicsVector(worldPosition);
    return *this;
}

BodyDef& BodyDef::setAngle(const Math::Angle& bodyAngle) {
    // Box2D keeps the angle as a float count of radians, hence the narrowing cast.
    angle = static_cast<float>(bodyAngle.radians());
    return *this;
}

BodyDef& BodyDef::setGravityScale(float scale) {
    gravityScale = scale;
    return *this;
}

BodyDef& BodyDef::setAllowSleep(bool allow) {
    allowSleep = allow;
    return *this;
}

BodyDef& BodyDef::setFixedRotation(bool fixed) {
    fixedRotation = fixed;
    return *this;
}

}  // namespace Physics
}  // namespace Project
