/*
 * Each call first checks that the Box2D body is still held, and converts world units to physics
 * units on the way in and back on the way out. It returns early on a value out of range or, for
 * changes Box2D forbids mid-step, on a locked world, so Box2D sees only values it accepts. Mass
 * changes are reported to the world after Box2D has them. Every fixture passes through
 * createFixture, which tags it with this object and may zero its density when keepsInertiaPositive
 * predicts a collapsing inertia.
 */
#include "geometry/physics/PhysicsBody.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include <box2d/b2_fixture.h>

#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/physics/ShapeConversion.h"
#include "geometry/spatial/ShapeList.h"

namespace Project {
namespace Physics {

namespace {

// Whether the body, given one more fixture of the shape and density, keeps a
// rotational inertia about its centre of mass clearly above 0: the sums of
// b2Body::ResetMassData, with a margin for rounding.
bool keepsInertiaPositive(const b2Body& body, const b2Shape& shape, float density) {
    // Box2D gives rotational inertia only to dynamic bodies that may rotate, so every other body
    // can take any shape.
    if (body.GetType() != b2_dynamicBody || body.IsFixedRotation()) return true;
    float mass = 0.0f;
    float inertia = 0.0f;
    b2Vec2 centre(0.0f, 0.0f);
    b2MassData data;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Box2D's own sums skip weightless fixtures, so these sums skip them too and stay
        // identical.
        if (fixture->GetDensity() == 0.0f) continue;
        fixture->GetMassData(&data);
        mass += data.mass;
        centre += data.mass * data.center;
        inertia += data.I;
    }
    // The candidate shape counts as one more fixture of the given density.
    shape.ComputeMass(&data, density);
    mass += data.mass;
    centre += data.mass * data.center;
    inertia += data.I;
    if (mass <= 0.0f || inertia <= 0.0f) return true;  // Box2D skips the check
    centre *= 1.0f / mass;
    // Parallel-axis shift from the body origin to the centre of mass: mass 2, centre (3, 0) and
    // inertia 18.0001 give 0.0001, below the margin 1e-5 × 18.0001 ≈ 0.00018, so the shape would
    // get no weight.
    float aboutCentre = inertia - mass * b2Dot(centre, centre);
    return aboutCentre > 1e-5f * inertia;
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld* world, b2Body* body)
    : world(world), body(body), parent(nullptr) {
    // physicsBodyOf reads this pointer back; a null body stores nothing.
    if (body) body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

PhysicsBody::~PhysicsBody() {
    // invalidate clears world, so a body from a reset world destroys nothing.
    if (world) world->destroyBody(body);
}

bool PhysicsBody::isValid() const { return body != nullptr; }

b2Body* PhysicsBody::getB2Body() const { return body; }

PhysicsParent* PhysicsBody::getParent() const { return parent; }

void PhysicsBody::setParent(PhysicsParent* newParent) { parent = newParent; }

std::weak_ptr<PhysicsBody> PhysicsBody::getSelf() const { return self; }

void PhysicsBody::invalidate() {
    world = nullptr;
    body = nullptr;
}

void PhysicsBody::setSelf(const std::weak_ptr<PhysicsBody>& selfReference) { self = selfReference; }

// A missing world counts as locked, so the guarded setters also stop after invalidation.
bool PhysicsBody::isWorldLocked() const { return !world || world->isLocked(); }

Math::Vector2 PhysicsBody::getPosition() const {
    return body ? fromPhysicsVector(body->GetPosition()) : Math::Vector2();
}

void PhysicsBody::setPosition(const Math::Vector2& position) {
    if (!body || isWorldLocked() || !isWithinPhysicsRange(position)) return;
    body->SetTransform(toPhysicsVector(position), body->GetAngle());
}

Math::Angle PhysicsBody::getAngle() const { return body ? Math::Angle(body->GetAngle()) : Math::Angle(); }

void PhysicsBody::setAngle(const Math::Angle& angle) {
    if (!body || isWorldLocked() || !std::isfinite(angle.radians())) return;
    body->SetTransform(body->GetPosition(), static_cast<float>(angle.radians()));
}

Math::Vector2 PhysicsBody::getLinearVelocity() const {
    return body ? fromPhysicsVector(body->GetLinearVelocity()) : Math::Vector2();
}

void PhysicsBody::setLinearVelocity(const Math::Vector2& velocity) {
    if (body && isWithinPhysicsRange(velocity)) body->SetLinearVelocity(toPhysicsVector(velocity));
}

void PhysicsBody::clearLinearVelocity() {
    if (body) body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
}

double PhysicsBody::getLinearVelocityComponent(bool vertical) const {
    if (!body) return 0.0;
    const b2Vec2& velocity = body->GetLinearVelocity();
    // Converted to world units per second: 2.5 physics units become 160.
    return fromPhysicsUnits(vertical ? velocity.y : velocity.x);
}

void PhysicsBody::setLinearVelocityComponent(bool vertical, double value) {
    // Only the chosen component is replaced: vertical with 320 sets y to 5 and keeps x.
    if (!body || !isWithinPhysicsRange(value)) return;
    b2Vec2 velocity = body->GetLinearVelocity();
    (vertical ? velocity.y : velocity.x) = toPhysicsUnits(value);
    body->SetLinearVelocity(velocity);
}

Math::AngleDelta PhysicsBody::getAngularVelocity() const {
    return Math::AngleDelta(body ? body->GetAngularVelocity() : 0.0);
}

void PhysicsBody::setAngularVelocity(const Math::AngleDelta& velocity) {
    // Narrowed to float before the check, so a double beyond float range becomes infinite and is
    // rejected.
    const float radians = static_cast<float>(velocity.radians());
    if (body && std::isfinite(radians)) body->SetAngularVelocity(radians);
}

void PhysicsBody::clearAngularVelocity() {
    if (body) body->SetAngularVelocity(0.0f);
}

float PhysicsBody::getGravityScale() const { return body ? body->GetGravityScale() : 0.0f; }

void PhysicsBody::setGravityScale(float scale) {
    if (body && std::isfinite(scale)) body->SetGravityScale(scale);
}

float PhysicsBody::getMass() const { return body ? body->GetMass() : 0.0f; }

b2MassData PhysicsBody::getMassData() const {
    // Zeroed first, so a body without a Box2D body answers zero mass, centre and inertia.
    b2MassData data;
    data.mass = 0.0f;
    data.center.SetZero();
    data.I = 0.0f;
    if (body) body->GetMassData(&data);
    return data;
}

void PhysicsBody::setMassData(const b2MassData& data) {
    if (!body || isWorldLocked()) return;
    // Box2D aborts when the inertia about the centre of mass is not positive.
    if (data.I > 0.0f && !body->IsFixedRotation()) {
        // Box2D takes a mass of 0 or less as 1, so the check does too.
        float mass = data.mass > 0.0f ? data.mass : 1.0f;
        // data.I is about the body origin; shifted to the centre it becomes I − m·|c|². Mass 1,
        // centre (2, 0) and I 4 give 0, so the data is refused.
        if (data.I - mass * b2Dot(data.center, data.center) <= 0.0f) return;
    }
    body->SetMassData(&data);
    // Called after SetMassData, so joints retuning on this report read the new mass.
    world->bodyMassChanged(body);
}

bool PhysicsBody::isActive() const { return body && body->IsEnabled(); }

void PhysicsBody::setActive(bool active) {
    if (!body || isWorldLocked()) return;
    // Disabling ends the body's contacts, and with them come end-contact
    // reports whose handlers may let bodies go.
    PhysicsWorld::CallbackScope scope(*world);
    // Runs while scope is alive, so the end-contact reports fall inside it.
    body->SetEnabled(active);
}

void PhysicsBody::setAwake(bool awake) {
    if (body) body->SetAwake(awake);
}

bool PhysicsBody::isAwake() const { return body && body->IsAwake(); }

Math::Vector2 PhysicsBody::getLocalPoint(const Math::Vector2& worldPoint) const {
    return body ? fromPhysicsVector(body->GetLocalPoint(toPhysicsVector(worldPoint))) : Math::Vector2();
}

Math::Vector2 PhysicsBody::getWorldPoint(const Math::Vector2& localPoint) const {
    return body ? fromPhysicsVector(body->GetWorldPoint(toPhysicsVector(localPoint))) : Math::Vector2();
}

void PhysicsBody::applyForce(const Math::Vector2& force, const Math::Vector2& worldPoint) {
    // Forces are not scaled; IsValid refuses non-finite components, and the point must lie within
    // the physics range.
    const b2Vec2 pushed = toB2Vec2(force);
    if (body && pushed.IsValid() && isWithinPhysicsRange(worldPoint)) {
        body->ApplyForce(pushed, toPhysicsVector(worldPoint), true);
    }
}

void PhysicsBody::applyForceToCenter(const Math::Vector2& force) {
    const b2Vec2 pushed = toB2Vec2(force);
    if (body && pushed.IsValid()) body->ApplyForceToCenter(pushed, true);
}

void PhysicsBody::createFixture(const b2Shape& shape, const FixtureDef& def) {
    if (!body || isWorldLocked()) return;
    // A local copy, so zeroing its density below leaves the caller's definition untouched.
    b2FixtureDef fixtureDef = def;
    fixtureDef.shape = &shape;
    // The same pointer as the body's user data, so physicsBodyOf gives one answer for a body and
    // for each of its fixtures.
    fixtureDef.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // A shape of next to no area far from the body's origin (a vertex's
    // circle, a flat box) weighs almost nothing about its own centre; Box2D
    // then shifts the body's inertia to the centre of mass by a rounding error
    // larger than what is left, and aborts. Such a shape collides but is
    // given no weight.
    if (fixtureDef.density > 0.0f && !keepsInertiaPositive(*body, shape, fixtureDef.density)) {
        fixtureDef.density = 0.0f;
    }
    body->CreateFixture(&fixtureDef);
    // Only a weighted fixture on a dynamic body changes the mass Box2D computes, so only then is
    // the world told.
    if (fixtureDef.density > 0.0f && body->GetType() == b2_dynamicBody) world->bodyMassChanged(body);
    // Static fixtures never touch each other: paired now, a pile of them
    // costs Box2D's pair buffer the overlaps of one, not of all at once.
    if (body->GetType() == b2_staticBody) world->findNewPairs();
}

void PhysicsBody::addShape(const Spatial::SpatialObject2D& shape, const FixtureDef& def) {
    if (!body) return;
    // Each converted piece becomes its own fixture with the same definition; an empty result adds
    // nothing.
    for (const std::shared_ptr<b2Shape>& converted : createTwoSidedB2Shapes(shape)) createFixture(*converted, def);
}

void PhysicsBody::destroyFixtures() {
    if (!body || isWorldLocked()) return;
    // Destroying the head until none is left removes every fixture, and the scope spans all their
    // end-contact reports.
    PhysicsWorld::CallbackScope scope(*world);
    while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
}

void PhysicsBody::addShapeList(const Spatial::ShapeList& list) {
    if (!body) return;
    for (std::uint32_t i = 0; i < list.getEntryCount(); ++i) {
        const Spatial::ShapeList::ShapeListShape& entry = list.getEntry(i);
        if (!entry.solid) continue;
        FixtureDef def;
        if (!entry.text.empty()) {
            std::istringstream in(entry.text);
            std::string token;
            // Tokens before the marker are skipped; readFixtureDef reads on from just after it,
            // and only the first marker counts.
            while (in >> token) {
                if (token == "fixtureDef:") {
                    readFixtureDef(in, def);
                    break;
                }
            }
        }
        const Spatial::SpatialObject2D* shape = list.getShape(i);
        if (shape) addShape(*shape, def);
    }
}

PhysicsBody* physicsBodyOf(const b2Body* body) {
    if (!body) return nullptr;
    // Reads back the pointer the constructor stored; user data of 0 gives null.
    return reinterpret_cast<PhysicsBody*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

PhysicsBody* physicsBodyOf(const b2Fixture* fixture) {
    if (!fixture) return nullptr;
    return reinterpret_cast<PhysicsBody*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace Physics
}  // namespace Project
