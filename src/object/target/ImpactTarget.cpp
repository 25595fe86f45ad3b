/*
 * By default, targets accept every strike unless they override acceptsImpact.
 */
#include "object/target/ImpactTarget.h"

namespace Project {
namespace TWWeapon {

ImpactTarget::~ImpactTarget() {}

bool ImpactTarget::acceptsImpact(std::weak_ptr<Physics::PhysicsBody>) { return true; }

}  // namespace TWWeapon
}  // namespace Project
