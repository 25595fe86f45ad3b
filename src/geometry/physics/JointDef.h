#pragma once

#include <memory>

#include <box2d/b2_joint.h>

namespace Project {
namespace Physics {

class PhysicsBody;

// Base of the game's joint definitions; each subclass is also the matching
// Box2D definition (with Box2D's defaults), so fields without a setter are
// set on it directly, in physics units.
class JointDef {
public:
    virtual ~JointDef();

    // The Box2D definition held (both forms answer the same one).
    virtual b2JointDef& getB2Def() = 0;
    virtual const b2JointDef& getB2Def() const = 0;

    // The body's Box2D body, or none when the reference is empty or expired
    // or the body has lost its Box2D body; a joint is then not made.
    JointDef& setBodyA(const std::weak_ptr<PhysicsBody>& body);
    JointDef& setBodyB(const std::weak_ptr<PhysicsBody>& body);

protected:
    JointDef() = default;
    JointDef(const JointDef&) = default;
    JointDef& operator=(const JointDef&) = default;
};

}  // namespace Physics
}  // namespace Project
