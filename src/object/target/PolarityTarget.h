#pragma once

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace TWWeapon {

// An object the polarity beam may push or pull through one of its bodies
// (dynamic motor rails among them). Every answer is "no" unless the object
// says otherwise: a body is not taken, is blue, and its force is left alone.
class PolarityTarget {
public:
    virtual ~PolarityTarget();
    // Whether the beam acts on this body of the object.
    virtual bool acceptsPolarity(const Physics::PhysicsBody& body) const;
    // The body's polarity: true red, false blue.
    virtual bool isPolarityRed(const Physics::PhysicsBody& body) const;
    // May change the force (either sign, Box2D units) the beam is about to
    // apply to the body.
    virtual void adjustPolarityForce(const Physics::PhysicsBody& body, float& force);
};

}  // namespace TWWeapon
}  // namespace Project
