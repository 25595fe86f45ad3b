#pragma once

#include <memory>

#include "foundation/math/Vector2.h"

class b2Joint;

namespace Project {
namespace Physics {

class PhysicsBody;
class PhysicsWorld;

// The game's handle on one Box2D joint, made by the physics world and owned
// through a shared pointer by the object that asked for it; releasing the
// last pointer destroys the joint. The world invalidates the handle when the
// joint goes with one of its bodies or with the whole world: exists turns
// false, the operations of the subclasses do nothing, and the handle's
// destruction touches nothing.
class PhysicsJoint {
public:
    PhysicsJoint(PhysicsWorld* world, b2Joint* joint);
    virtual ~PhysicsJoint();

    PhysicsJoint(const PhysicsJoint&) = delete;
    PhysicsJoint& operator=(const PhysicsJoint&) = delete;

    // Forgets the world and the joint; used by the physics world.
    void invalidate();
    bool exists() const;
    b2Joint* getB2Joint() const;
    std::weak_ptr<PhysicsBody> getBodyA() const;
    std::weak_ptr<PhysicsBody> getBodyB() const;

    // The joint's anchor on body B, world units; (0, 0) once invalidated.
    Math::Vector2 getAnchorB() const;

    // Called by the physics world when a body of the joint changed its mass:
    // springs tuned by frequency follow it.
    virtual void bodyMassChanged();

protected:
    // Empties the subclass's typed pointer to the same joint.
    virtual void dropTypedJoint() = 0;

private:
    std::weak_ptr<PhysicsBody> bodyA;
    std::weak_ptr<PhysicsBody> bodyB;
    PhysicsWorld* world;
    b2Joint* joint;
};

}  // namespace Physics
}  // namespace Project
