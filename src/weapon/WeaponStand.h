#pragma once

#include "geometry/world/WorldObject.h"
#include "weapon/WeaponInfo.h"

namespace Project {
namespace TWWeapon {

// A level object that holds at most one weapon, which the player takes,
// swaps for the one in hand, or fills with the weapon in hand. The exchange
// itself is timed and carried out by the player's action and weapon state;
// the stand only keeps the record of what it holds.
class WeaponStand : public World::WorldObject {
public:
    // Empty: type 4, option 0.
    WeaponStand();
    ~WeaponStand() override;

    void setWeapon(const WeaponInfo& info);
    // The type is not 4.
    bool hasWeapon() const;
    const WeaponInfo& getWeaponInfo() const { return weaponInfo; }

private:
    WeaponInfo weaponInfo;
};

}  // namespace TWWeapon
}  // namespace Project
