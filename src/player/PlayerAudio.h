#pragma once

#include <cstdint>
#include <memory>

#include "foundation/audio/AudioSourcePool.h"
#include "foundation/math/Vector2.h"
#include "geometry/world/WorldObject.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace TWPlayer {

// The player's sounds. Unlike the other player parts it is made once, with
// the player manager, and put into the world again at every spawn. Reached
// through GlobalPlayerManager::getPlayerAudio.
//
// Weapons play their sounds through it, at the player or at any point of
// the world, on two pools of sources: one whose sounds keep full gain at
// any distance and one whose sounds fade with distance.
class PlayerAudio : public World::WorldObject {
public:
    // The player's fixed sounds, by slot; the numbers are fixed.
    enum SoundSlot : std::int32_t {
        JumpSound = 0,
        LandSound = 1,
        ZapHitSound = 2,
        FailSound = 3,
        TakeWeaponSound = 4,
        DropWeaponSound = 5,
        ConfiscateSound = 6,
        GrabPropSound = 7,
        ThrowPropSound = 8,
        SoundSlotCount = 9
    };

    // Pools sized by "player.audio.fullGainMultiSourceSize" and
    // "player.audio.dynamicMultiSourceSize" (1 to 64 sources each); the slot
    // sounds fetched by name, a missing one leaving its slot empty.
    PlayerAudio();
    ~PlayerAudio() override;

    // Nothing for an empty sound, or when every source of the pool plays.
    void playSoundAt(const std::shared_ptr<const Audio::Sound>& sound, const Math::Vector2& position,
                     bool fullGain);
    // At the player's position, full gain.
    void playSoundAtPlayer(const std::shared_ptr<const Audio::Sound>& sound);
    // The slot's sound at the player; nothing for a slot out of range.
    void playSound(std::int32_t slot);
    std::shared_ptr<const Audio::Sound> getSlotSound(std::int32_t slot) const;

private:
    Audio::AudioSourcePool fullGainPool;
    Audio::AudioSourcePool dynamicPool;
    std::shared_ptr<const Audio::Sound> slotSounds[SoundSlotCount];
};

}  // namespace TWPlayer
}  // namespace Project
