/*
 * Default answers for polarity targets: no body is accepted, every body reads as blue, and the
 * beam's force is left unchanged.
 */
#include "object/target/PolarityTarget.h"

namespace Project {
namespace TWWeapon {

PolarityTarget::~PolarityTarget() {}

bool PolarityTarget::acceptsPolarity(const Physics::PhysicsBody&) const { return false; }

bool PolarityTarget::isPolarityRed(const Physics::PhysicsBody&) const { return false; }

void PolarityTarget::adjustPolarityForce(const Physics::PhysicsBody&, float&) {}

}  // namespace TWWeapon
}  // namespace Project
