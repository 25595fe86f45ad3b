/*
 * Sets the default filter for an explosion's rays and smoke trails: fixtures in any of the four
 * listed categories whose mask holds the explosion or projectile bit.
 */
#include "object/explosion/ExplosionParams.h"

#include "geometry/collision/CollisionCategories.h"

namespace Project {
namespace TWObject {

ExplosionParams::ExplosionParams() {
    filter.setCategoryMode(Physics::MatchAnyBit);
    filter.setCategoryBits(Collision::CategoryWall | Collision::CategoryProp | Collision::CategoryMechanism |
                           Collision::CategoryGround);
    filter.setMaskMode(Physics::MatchAnyBit);
    filter.setMaskBits(Collision::CategoryExplosion | Collision::CategoryProjectile);
    // Sensors never stop a ray or a trail.
    filter.setIgnoreSensors(true);
}

}  // namespace TWObject
}  // namespace Project
