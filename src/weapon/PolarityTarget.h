#pragma once

#include <memory>

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace TWWeapon {

// An object the polarity beam can move, found as the physics parent of the
// body the beam meets. Whatever it answers, its bodies count as polarised;
// it decides which polarity a body of its own has and may change the force
// the beam puts on it. Everything answers "no" here.
class PolarityTarget {
public:
    virtual ~PolarityTarget();
    // Whether the body is one whose polarity this object decides.
    virtual bool acceptsPolarityBody(const std::shared_ptr<Physics::PhysicsBody>& body) const;
    // True for red, false for blue.
    virtual bool isPolarityRed(const std::shared_ptr<Physics::PhysicsBody>& body) const;
    // May change the force along the beam (positive pushes away from the
    // player) before it is applied.
    virtual void adjustPolarityForce(const std::shared_ptr<Physics::PhysicsBody>& body, double& force);
};

}  // namespace TWWeapon
}  // namespace Project
