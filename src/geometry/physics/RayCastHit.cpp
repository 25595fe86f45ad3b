/*
 * Holds one ray-cast result. The setters store the fixture, the fraction, the point in physics
 * units and the unit normal; the getters convert the point back to world units. The body is
 * derived from the fixture and held weakly, so hasHit turns false once that wrapper is destroyed.
 */
#include "geometry/physics/RayCastHit.h"

#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsUnits.h"

namespace Project {
namespace Physics {

RayCastHit::RayCastHit() { clear(); }

void RayCastHit::clear() {
    body.reset();
    fixture = nullptr;
    fraction = 0.0f;
    point.SetZero();
    normal.SetZero();
}

// A fixture with no wrapper also leaves the body empty, and so reads as no hit.
bool RayCastHit::hasHit() const { return !body.expired(); }

std::weak_ptr<PhysicsBody> RayCastHit::getBody() const { return body; }

b2Fixture* RayCastHit::getFixture() const { return fixture; }

void RayCastHit::setFixture(b2Fixture* newFixture) {
    fixture = newFixture;
    PhysicsBody* wrapper = physicsBodyOf(newFixture);
    // When physicsBodyOf gives null, the hit keeps the fixture but gets an empty body.
    body = wrapper ? wrapper->getSelf() : std::weak_ptr<PhysicsBody>();
}

float RayCastHit::getFraction() const { return fraction; }

void RayCastHit::setFraction(float value) { fraction = value; }

Math::Vector2 RayCastHit::getPoint() const { return fromPhysicsVector(point); }

void RayCastHit::setPoint(const b2Vec2& physicsPoint) { point = physicsPoint; }

// The normal is a direction, so it is converted without the unit scaling applied to the point.
Math::Vector2 RayCastHit::getNormal() const { return fromB2Vec2(normal); }

void RayCastHit::setNormal(const b2Vec2& unitNormal) { normal = unitNormal; }

}  // namespace Physics
}  // namespace Project
