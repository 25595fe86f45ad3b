/*
 * Plays the player's sounds on two source pools sized from settings. Slot sounds are looked up
 * once, in the constructor, which also registers one observer per player event and enables the
 * jump and landing triggers. Every path ends in playSoundAt, which picks the pool by the fullGain
 * flag. Phase 4 keeps a countdown, reset on each step spent on the ground, that decides whether a
 * landing is loud enough in time to deserve its sound.
 */
#include "player/PlayerAudio.h"

#include <algorithm>

#include "foundation/audio/AudioPlayParams.h"
#include "foundation/audio/AudioSource.h"
#include "foundation/audio/Sound.h"
#include "foundation/event/EventTypes.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/world/PhaseContext.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerActionStateEvent.h"
#include "player/PlayerAnimTriggerEvent.h"
#include "player/PlayerDropHoldableEvent.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponSetEvent.h"
#include "player/PlayerZapEvent.h"

namespace Project {
namespace TWPlayer {

namespace {

// The pools' sizes come from the configuration; a count that no sound card
// offers only wastes names.
const int maxPoolSources = 64;

// Clamps the configured count to between 1 and maxPoolSources: 0 or a negative count gives 1, 100
// gives 64.
unsigned poolSize(const char* key) {
    const int count = Setting::findSetting(key).getInt();
    return static_cast<unsigned>(std::max(1, std::min(count, maxPoolSources)));
}

// Indexed by SoundSlot, so the order must follow the enum's numbers.
const char* const soundNames[PlayerAudio::SoundSlotCount] = {
    "player/jump/jump1", "player/jump/land",  "weapon/zapper/zapHit", "weapon/fail",       "weapon/take",
    "weapon/drop",       "weapon/confiscate", "player/prop/grab",     "player/prop/throw"};

// Yields an empty pointer for a name with no sound resource; playSoundAt ignores those.
std::shared_ptr<const Audio::Sound> findSound(const std::string& name) {
    return Resource::findResourceAs<Audio::Sound>(Resource::soundType, name);
}

}  // namespace

PlayerAudio::PlayerAudio()
    : fullGainPool(poolSize("player.audio.fullGainMultiSourceSize"), 0),
      dynamicPool(poolSize("player.audio.dynamicMultiSourceSize"), 0),
      landDelay(Setting::findSetting("player.audio.jumpLandReadyDelay")) {
    // A minimum gain of 1 on each source is what keeps this pool's sounds at full gain at any
    // distance.
    for (unsigned i = 0; i < fullGainPool.getSourceCount(); ++i) fullGainPool.getSource(i).setMinGain(1.0f);
    // Resolved once here, so a sound that is missing now leaves its slot empty for the life of
    // this object.
    for (std::int32_t slot = 0; slot < SoundSlotCount; ++slot) slotSounds[slot] = findSound(soundNames[slot]);
    addObserver(std::make_shared<Event::MethodObserver<PlayerAudio, PlayerAnimTriggerEvent>>(
        this, &PlayerAudio::onAnimTrigger));
    addObserver(std::make_shared<Event::MethodObserver<PlayerAudio, PlayerActionStateEvent>>(
        this, &PlayerAudio::onActionStateChanged));
    addObserver(std::make_shared<Event::MethodObserver<PlayerAudio, PlayerZapEvent>>(this, &PlayerAudio::onZap));
    addObserver(std::make_shared<Event::MethodObserver<PlayerAudio, PlayerDropHoldableEvent>>(
        this, &PlayerAudio::onDropHoldable));
    addObserver(std::make_shared<Event::MethodObserver<PlayerAudio, PlayerWeaponSetEvent>>(
        this, &PlayerAudio::onWeaponSet));
    // Without these, onTrigger would not receive the jump and landing triggers.
    enableTrigger(Event::PlayerJumpedTrigger);
    enableTrigger(Event::PlayerLandedTrigger);
}

PlayerAudio::~PlayerAudio() {}

std::string PlayerAudio::playerSoundName(std::int32_t slot) {
    return slot >= 0 && slot < SoundSlotCount ? soundNames[slot] : std::string();
}

void PlayerAudio::playSoundAt(const std::shared_ptr<const Audio::Sound>& sound, const Math::Vector2& position,
                              bool fullGain) {
    if (!sound) return;
    (fullGain ? fullGainPool : dynamicPool).play(sound, Audio::AudioPlayParams(position));
}

void PlayerAudio::playSoundAtPlayer(const std::shared_ptr<const Audio::Sound>& sound) {
    // Without a physics object the sound still plays, at a default-constructed position.
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    playSoundAt(sound, physics ? physics->getPosition() : Math::Vector2(), true);
}

void PlayerAudio::playSound(std::int32_t slot) { playSoundAtPlayer(getSlotSound(slot)); }

void PlayerAudio::playSlotAt(std::int32_t slot, const Math::Vector2& position) {
    playSoundAt(getSlotSound(slot), position, true);
}

// An out-of-range slot gives an empty pointer, so playSound and playSlotAt then play nothing.
std::shared_ptr<const Audio::Sound> PlayerAudio::getSlotSound(std::int32_t slot) const {
    if (slot < 0 || slot >= SoundSlotCount) return std::shared_ptr<const Audio::Sound>();
    return slotSounds[slot];
}

void PlayerAudio::updatePhase4(World::PhaseContext& context) {
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    // Each step on the ground resets the countdown to the delay; in the air it drops by
    // context.getTime() until it reaches zero or below, and then stays. Example: with a delay of
    // 300 and steps of 100, three airborne steps bring it to 0 and the next landing sounds; a
    // landing after one step, with 200 left, is silent.
    if (physics && physics->isOnGround()) {
        landReadyCountdown = Timing::Time(landDelay.getInt());
    } else if (landReadyCountdown.getMilliseconds() > 0) {
        landReadyCountdown = landReadyCountdown - context.getTime();
    }
}

void PlayerAudio::onTrigger(Event::TriggerType trigger) {
    if (trigger == Event::PlayerJumpedTrigger) {
        playSound(JumpSound);
    } else if (trigger == Event::PlayerLandedTrigger && landReadyCountdown.getMilliseconds() <= 0) {
        playSound(LandSound);
    }
}

void PlayerAudio::onAnimTrigger(const std::shared_ptr<const PlayerAnimTriggerEvent>& event) {
    // The trigger's data is the sound's resource name; an unknown name plays nothing.
    if (event->getTriggerName() == "playSound") playSoundAtPlayer(findSound(event->getTriggerData()));
}

void PlayerAudio::onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event) {
    if (event->getNewState() == PlayerState::Holding) playSound(GrabPropSound);
}

void PlayerAudio::onZap(const std::shared_ptr<const PlayerZapEvent>& event) {
    // An expired target means the zap hit nothing: the fail sound plays at the player, and a hit
    // sounds where the zap ended.
    if (event->getTarget().expired()) {
        playSound(FailSound);
    } else {
        playSlotAt(ZapHitSound, event->getTo());
    }
}

void PlayerAudio::onDropHoldable(const std::shared_ptr<const PlayerDropHoldableEvent>& event) {
    // A plain drop is silent; only a throw has a sound.
    if (event->wasThrown()) playSound(ThrowPropSound);
}

void PlayerAudio::onWeaponSet(const std::shared_ptr<const PlayerWeaponSetEvent>& event) {
    // Only slot 0 is heard; a weapon there plays the take sound and an empty one the drop sound.
    if (event->getSlot() != 0) return;
    playSound(event->getWeapon() ? TakeWeaponSound : DropWeaponSound);
}

}  // namespace TWPlayer
}  // namespace Project
