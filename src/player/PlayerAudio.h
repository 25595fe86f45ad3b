#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/audio/AudioSourcePool.h"
#include "foundation/event/Enabler.h"
#include "foundation/event/TriggerEventEnabler.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "geometry/world/WorldObject.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace TWPlayer {

class PlayerActionStateEvent;
class PlayerAnimTriggerEvent;
class PlayerDropHoldableEvent;
class PlayerWeaponSetEvent;
class PlayerZapEvent;

// The player's sounds. Unlike the other player parts it is made once, with
// the player manager, and put into the world again at every spawn. Reached
// through GlobalPlayerManager::getPlayerAudio.
//
// It hears the player's events and the jump and landing triggers and plays
// the player's fixed sounds for them, plays the sounds animations name, and
// lets the weapons play theirs at the player or anywhere in the world, on
// two pools of sources: one whose sounds keep full gain at any distance and
// one whose sounds fade with distance. A full pool drops a new sound.
class PlayerAudio : public World::WorldObject, public Event::Enabler, public Event::TriggerEventEnabler {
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
    // "player.audio.dynamicMultiSourceSize" (at least one source each); the
    // slot sounds fetched by name, a missing one leaving its slot silent.
    PlayerAudio();
    ~PlayerAudio() override;

    // The resource name of a slot's sound; empty for a slot out of range.
    static std::string playerSoundName(std::int32_t slot);

    // Nothing for an empty sound, or when every source of the pool plays.
    virtual void playSoundAt(const std::shared_ptr<const Audio::Sound>& sound, const Math::Vector2& position,
                             bool fullGain);
    // At the player's position, full gain.
    void playSoundAtPlayer(const std::shared_ptr<const Audio::Sound>& sound);
    // The slot's sound at the player; nothing for a slot out of range.
    void playSound(std::int32_t slot);
    // The slot's sound at a point, full gain.
    void playSlotAt(std::int32_t slot, const Math::Vector2& position);
    std::shared_ptr<const Audio::Sound> getSlotSound(std::int32_t slot) const;

    // Counts down the time the player has been off the ground.
    bool inPhase4() const override { return true; }
    void updatePhase4(World::PhaseContext& context) override;
    // The jump sound; the landing sound once the player was airborne for
    // "player.audio.jumpLandReadyDelay".
    void onTrigger(Event::TriggerType trigger) override;

private:
    void onAnimTrigger(const std::shared_ptr<const PlayerAnimTriggerEvent>& event);
    void onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event);
    void onZap(const std::shared_ptr<const PlayerZapEvent>& event);
    void onDropHoldable(const std::shared_ptr<const PlayerDropHoldableEvent>& event);
    void onWeaponSet(const std::shared_ptr<const PlayerWeaponSetEvent>& event);

    Audio::AudioSourcePool fullGainPool;
    Audio::AudioSourcePool dynamicPool;
    std::shared_ptr<const Audio::Sound> slotSounds[SoundSlotCount];
    Timing::Time landReadyCountdown;
    Setting::SettingHandle landDelay;
};

}  // namespace TWPlayer
}  // namespace Project
