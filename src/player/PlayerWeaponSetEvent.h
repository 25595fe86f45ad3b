#pragma once

#include <cstdint>
#include <memory>

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"

namespace Project {
namespace TWWeapon {
class Weapon;
}  // namespace TWWeapon

namespace TWPlayer {

// Raised by the player's weapon state whenever one of its two slots is set:
// the weapon now in the slot (empty for none) and the slot, 0 the active
// weapon, 1 the one on the back.
class PlayerWeaponSetEvent final : public Event::BaseEvent {
public:
    PlayerWeaponSetEvent(const std::shared_ptr<TWWeapon::Weapon>& weapon, std::int32_t slot)
        : weapon(weapon), slot(slot) {}

    static Event::EventType staticType() { return Event::PlayerWeaponSetEventType; }
    Event::EventType getType() const override { return staticType(); }

    const std::shared_ptr<TWWeapon::Weapon>& getWeapon() const { return weapon; }
    std::int32_t getSlot() const { return slot; }

private:
    std::shared_ptr<TWWeapon::Weapon> weapon;
    std::int32_t slot;
};

}  // namespace TWPlayer
}  // namespace Project
