#pragma once

#include <memory>

#include <box2d/b2_body.h>
#include <box2d/b2_shape.h>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

class b2Fixture;

namespace Project {
namespace Spatial {
class ShapeList;
class SpatialObject2D;
}  // namespace Spatial

namespace Physics {

class FixtureDef;
class PhysicsParent;
class PhysicsWorld;

// The game's handle on one Box2D body: it speaks in world units and engine
// types, and its destruction destroys the Box2D body. Made only by
// PhysicsWorld::createBody and owned through shared pointers, usually by the
// PhysicsParent of the object that holds it.
//
// The user data of the Box2D body and of each of its fixtures points to this
// object (physicsBodyOf reads it back).
//
// A reset of the physics world invalidates the body: isValid turns false,
// every operation below does nothing (getters answer zero), and its
// destruction touches nothing. Operations that Box2D forbids while it steps
// (moving, enabling, changing the mass, adding fixtures) do nothing when
// called from inside a contact callback, as Box2D's release builds do.
// Values Box2D cannot take (not finite, or a position or velocity beyond the
// physics range of PhysicsUnits.h) are ignored as well: Box2D would abort on
// them or soon turn the body's state into not-a-number.
class PhysicsBody {
public:
    PhysicsBody(PhysicsWorld* world, b2Body* body);
    ~PhysicsBody();

    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // True while the Box2D body is held.
    bool isValid() const;
    b2Body* getB2Body() const;
    PhysicsParent* getParent() const;
    void setParent(PhysicsParent* newParent);
    std::weak_ptr<PhysicsBody> getSelf() const;
    // Forgets the world and the Box2D body; used by the physics world.
    void invalidate();

    // The body origin, world units.
    Math::Vector2 getPosition() const;
    // Keeps the angle.
    void setPosition(const Math::Vector2& position);
    Math::Angle getAngle() const;
    // Keeps the position.
    void setAngle(const Math::Angle& angle);

    // World units per second.
    Math::Vector2 getLinearVelocity() const;
    void setLinearVelocity(const Math::Vector2& velocity);
    void clearLinearVelocity();
    // vertical false: x, true: y. The other component is kept.
    double getLinearVelocityComponent(bool vertical) const;
    void setLinearVelocityComponent(bool vertical, double value);
    // Radians per second, counter-clockwise positive.
    Math::AngleDelta getAngularVelocity() const;
    void setAngularVelocity(const Math::AngleDelta& velocity);
    void clearAngularVelocity();

    float getGravityScale() const;
    void setGravityScale(float scale);
    // Box2D units.
    float getMass() const;
    b2MassData getMassData() const;
    void setMassData(const b2MassData& data);

    // Whether the body takes part in the simulation.
    bool isActive() const;
    void setActive(bool active);
    void setAwake(bool awake);
    // False for a sleeping body and for none.
    bool isAwake() const;

    // World point <-> point in the body's frame, both in world units.
    Math::Vector2 getLocalPoint(const Math::Vector2& worldPoint) const;
    Math::Vector2 getWorldPoint(const Math::Vector2& localPoint) const;

    // The force is passed unscaled, the point in world units; both wake the
    // body.
    void applyForce(const Math::Vector2& force, const Math::Vector2& worldPoint);
    void applyForceToCenter(const Math::Vector2& force);

    // One fixture of the shape (physics units) with the definition's
    // material and filter.
    void createFixture(const b2Shape& shape, const FixtureDef& def);
    // The shape converted to physics (createTwoSidedB2Shapes); a shape that
    // cannot be converted adds nothing.
    void addShape(const Spatial::SpatialObject2D& shape, const FixtureDef& def);
    // Destroys every fixture of the body; the contacts they had end, with
    // their reports.
    void destroyFixtures();
    // Every solid entry of the list, each with the fixture definition read
    // from the "fixtureDef:" block of its text (defaults without one).
    void addShapeList(const Spatial::ShapeList& list);

private:
    friend class PhysicsWorld;

    void setSelf(const std::weak_ptr<PhysicsBody>& selfReference);
    // Whether Box2D forbids changing the body now (it is stepping).
    bool isWorldLocked() const;

    PhysicsWorld* world;  // empty once the world was reset
    b2Body* body;         // empty once the world was reset
    PhysicsParent* parent;
    std::weak_ptr<PhysicsBody> self;
};

// The PhysicsBody a Box2D body or fixture belongs to, from its user data;
// null for none (a body being destroyed has none any more).
PhysicsBody* physicsBodyOf(const b2Body* body);
PhysicsBody* physicsBodyOf(const b2Fixture* fixture);

}  // namespace Physics
}  // namespace Project
