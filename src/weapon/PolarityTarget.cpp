/*
 * Default answers for a polarity target: it accepts no body, every body reads blue, and the force
 * passes unchanged.
 */
#include "weapon/PolarityTarget.h"

namespace Project {
namespace TWWeapon {

PolarityTarget::~PolarityTarget() {}

bool PolarityTarget::acceptsPolarityBody(const std::shared_ptr<Physics::PhysicsBody>&) const { return false; }

bool PolarityTarget::isPolarityRed(const std::shared_ptr<Physics::PhysicsBody>&) const { return false; }

void PolarityTarget::adjustPolarityForce(const std::shared_ptr<Physics::PhysicsBody>&, double&) {}

}  // namespace TWWeapon
}  // namespace Project
