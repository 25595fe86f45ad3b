/*
 * Gives the weapon renderable base its out-of-line destructor and do-nothing defaults for
 * subclasses to override.
 */
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace TWWeapon {

WeaponRenderable::~WeaponRenderable() {}

void WeaponRenderable::setOption(const WeaponInfo&) {}

void WeaponRenderable::update(const PoseSlotDrawState&) {}

}  // namespace TWWeapon
}  // namespace Project
