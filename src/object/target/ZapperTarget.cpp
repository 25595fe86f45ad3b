/*
 * Accepts every zapped body unless a target overrides acceptsZap; zap has no default.
 */
#include "object/target/ZapperTarget.h"

namespace Project {
namespace TWWeapon {

ZapperTarget::~ZapperTarget() {}

bool ZapperTarget::acceptsZap(std::weak_ptr<Physics::PhysicsBody>) { return true; }

}  // namespace TWWeapon
}  // namespace Project
