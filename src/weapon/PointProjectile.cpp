#include "weapon/PointProjectile.h"

#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/world/PhaseContext.h"

namespace Project {
namespace TWObject {

PointProjectile::PointProjectile() : rayCastEnabled(true), fixtureFound(false) {}

PointProjectile::~PointProjectile() {}

void PointProjectile::setPosition(const Math::Vector2& value) { position = value; }

void PointProjectile::setVelocity(const Math::Vector2& value) { velocity = value; }

void PointProjectile::updatePhase3(World::PhaseContext& context) {
    // A projectile at rest costs no ray cast.
    if (velocity.isZero()) return;
    const Math::Vector2 oldPosition = position;
    const Timing::Time& step = context.getTime();
    const Physics::RayCastHit hit = castRay(position, velocity, step);
    // The hit's point is kept in Box2D's single precision; a free flight
    // keeps the exact end of the step.
    setPosition(hit.hasHit() ? hit.getPoint() : oldPosition + velocity * step.getSeconds());
    if (hit.hasHit()) onHit(hit);
    onMoved(oldPosition);
}

Physics::RayCastHit PointProjectile::castRay(const Math::Vector2& start, const Math::Vector2& rayVelocity,
                                             const Timing::Time& step) {
    const Math::Vector2 end = start + rayVelocity * step.getSeconds();
    lastHit.clear();
    fixtureFound = false;
    World::GameWorld* world = World::GameWorld::getInstance();
    if (rayCastEnabled && world) world->getPhysicsWorld().rayCast(start, end, this);
    if (!lastHit.hasHit()) lastHit.setPoint(Physics::toPhysicsVector(end));
    return lastHit;
}

float PointProjectile::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
    if (!acceptsFixture(fixture)) return -1.0f;
    Physics::RayCastHit candidate;
    candidate.setFixture(fixture);
    candidate.setPoint(point);
    candidate.setNormal(normal);
    candidate.setFraction(fraction);
    if (!acceptHit(candidate)) return -1.0f;
    // Box2D shortens the ray to every answer, so a farther fixture is not
    // normally reported after a nearer one; should it be, the nearer stays.
    if (fixtureFound && fraction > lastHit.getFraction()) return lastHit.getFraction();
    lastHit = candidate;
    fixtureFound = true;
    return fraction;
}

void PointProjectile::onMoved(const Math::Vector2&) {}

void PointProjectile::onHit(const Physics::RayCastHit&) {}

bool PointProjectile::acceptHit(const Physics::RayCastHit&) { return true; }

}  // namespace TWObject
}  // namespace Project
