#include "player/PlayerAudio.h"

#include <algorithm>

#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/AudioPlayParams.h"
#include "foundation/audio/AudioSource.h"
#include "foundation/audio/Sound.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"

namespace Project {
namespace TWPlayer {

namespace {

const char* const slotSoundNames[PlayerAudio::SoundSlotCount] = {
    "player/jump/jump1", "player/jump/land", "weapon/zapper/zapHit", "weapon/fail",     "weapon/take",
    "weapon/drop",       "weapon/confiscate", "player/prop/grab",    "player/prop/throw"};

// A pool size from the configuration, kept within what a mixer can play.
unsigned poolSize(const char* key) {
    return static_cast<unsigned>(std::clamp(Setting::findSetting(key).getInt(), 1, 64));
}

}  // namespace

PlayerAudio::PlayerAudio()
    : fullGainPool(poolSize("player.audio.fullGainMultiSourceSize"), Audio::SoundEffectChannel),
      dynamicPool(poolSize("player.audio.dynamicMultiSourceSize"), Audio::SoundEffectChannel) {
    for (unsigned i = 0; i < fullGainPool.getSourceCount(); ++i) fullGainPool.getSource(i).setMinGain(1.0f);
    for (std::int32_t slot = 0; slot < SoundSlotCount; ++slot) {
        slotSounds[slot] = Resource::findResourceAs<Audio::Sound>(Resource::soundType, slotSoundNames[slot]);
    }
}

PlayerAudio::~PlayerAudio() {}

void PlayerAudio::playSoundAt(const std::shared_ptr<const Audio::Sound>& sound, const Math::Vector2& position,
                              bool fullGain) {
    if (!sound) return;
    (fullGain ? fullGainPool : dynamicPool).play(sound, Audio::AudioPlayParams(position));
}

void PlayerAudio::playSoundAtPlayer(const std::shared_ptr<const Audio::Sound>& sound) {
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    playSoundAt(sound, physics ? physics->getPosition() : Math::Vector2(), true);
}

void PlayerAudio::playSound(std::int32_t slot) { playSoundAtPlayer(getSlotSound(slot)); }

std::shared_ptr<const Audio::Sound> PlayerAudio::getSlotSound(std::int32_t slot) const {
    if (slot < 0 || slot >= SoundSlotCount) return std::shared_ptr<const Audio::Sound>();
    return slotSounds[slot];
}

}  // namespace TWPlayer
}  // namespace Project
