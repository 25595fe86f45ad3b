/*
 * The default explosion answer leaves the force unchanged and lets it apply.
 */
#include "object/target/ExplosionTarget.h"

namespace Project {
namespace TWObject {

ExplosionTarget::~ExplosionTarget() {}

bool ExplosionTarget::hitByExplosion(const Physics::RayCastHit&, Math::Vector2&) { return true; }

}  // namespace TWObject
}  // namespace Project
