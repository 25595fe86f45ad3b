/*
 * Refuses any flame carrying the NoArrowIgnition flag, which each arrow sets on its own flame, and
 * otherwise defers to the general fire filter.
 */
#include "weapon/ArrowIgniteFilter.h"

#include "object/fire/FlameObject.h"

namespace Project {
namespace TWWeapon {

ArrowIgniteFilter::~ArrowIgniteFilter() {}

bool ArrowIgniteFilter::acceptsFlame(const TWObject::FlameObject& flame) {
    if (flame.getFlag(TWObject::FlameObject::NoArrowIgnition)) return false;
    return TWObject::FireIgniteFilter::acceptsFlame(flame);
}

}  // namespace TWWeapon
}  // namespace Project
