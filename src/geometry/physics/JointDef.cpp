/*
 * Lets any joint definition take its bodies as weak PhysicsBody references. The Box2D body
 * pointers are written into the subclass's own Box2D definition, reached through getB2Def.
 */
#include "geometry/physics/JointDef.h"

#include "geometry/physics/PhysicsBody.h"

namespace Project {
namespace Physics {

namespace {

b2Body* b2BodyOf(const std::weak_ptr<PhysicsBody>& body) {
    std::shared_ptr<PhysicsBody> target = body.lock();
    // Null when the reference has expired.
    return target ? target->getB2Body() : nullptr;
}

}  // namespace

JointDef::~JointDef() = default;

JointDef& JointDef::setBodyA(const std::weak_ptr<PhysicsBody>& body) {
    getB2Def().bodyA = b2BodyOf(body);
    return *this;
}

JointDef& JointDef::setBodyB(const std::weak_ptr<PhysicsBody>& body) {
    getB2Def().bodyB = b2BodyOf(body);
    return *this;
}

}  // namespace Physics
}  // namespace Project
