#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/physics/ContactHandler.h"
#include "object/zone/EnergyGate.h"

namespace Project {
namespace TWPlayer {
class PlayerAnimState;
class PlayerAudio;
class PlayerPhysicsObject;
class PlayerState;
class PlayerWeaponState;
}  // namespace TWPlayer
namespace TWWeapon {
class WeaponStand;
}  // namespace TWWeapon

namespace TWObject {

// An energy gate the player walks through that takes away the weapons the
// player carries: each vanishes from the player's hands in a burst and
// reappears on the next empty stand the level links to the gate
// ("DestinationStands", in link order). Its body only senses. While its
// signal is off it is inactive and takes nothing.
//
// A weapon for which no empty stand is left stays with the player: a gate
// that destroyed it could leave the level without a way on.
class WeaponConfiscationGate : public EnergyGate, public Physics::ContactHandler {
public:
    // The parts of the player a confiscation works on; any may be empty.
    struct PlayerParts {
        std::shared_ptr<TWPlayer::PlayerWeaponState> weapons;
        std::shared_ptr<TWPlayer::PlayerAnimState> anim;
        std::shared_ptr<TWPlayer::PlayerPhysicsObject> physics;
        std::shared_ptr<TWPlayer::PlayerAudio> audio;
        std::shared_ptr<TWPlayer::PlayerState> state;
    };
    // The current player's, from the player manager; all empty without one.
    static PlayerParts currentPlayer();

    // An energy gate whose fixtures are sensors.
    WeaponConfiscationGate();
    ~WeaponConfiscationGate() override;

    // The gate's body, then listening to the contacts that begin on it.
    void addedToWorld(World::GameWorld& world) override;
    // The signal first; then, when the player touched the active gate during
    // the last physics step, the confiscation.
    void updatePhase2(World::PhaseContext& context) override;

    bool hasLinksToResolve() const override { return true; }
    // The stands of "DestinationStands"; links to anything else are skipped.
    void resolveLinks(TWMap::ParseContext& context) override;

    void BeginContact(b2Contact* contact) override;

    // Takes the player's weapons (the one in hand first) and puts them on
    // the free destination stands, with a burst where each leaves the player
    // and one where it lands; the confiscation sound when anything was
    // taken. The player stops aiming in any case. The number of weapons
    // taken.
    std::int32_t confiscate(const PlayerParts& player);

    // Appends a stand to the destinations (what resolveLinks does per link).
    void addDestinationStand(const std::weak_ptr<TWWeapon::WeaponStand>& stand);
    std::uint32_t getDestinationStandCount() const { return static_cast<std::uint32_t>(destinationStands.size()); }
    bool isPlayerTouched() const { return playerTouched; }

private:
    // The next stand from index on that still exists and holds nothing;
    // empty when none is left. index ends past the stand returned.
    std::shared_ptr<TWWeapon::WeaponStand> nextFreeStand(std::size_t& index) const;

    bool playerTouched;
    std::vector<std::weak_ptr<TWWeapon::WeaponStand>> destinationStands;
};

}  // namespace TWObject
}  // namespace Project
