#include "signal/switch/SwitchSounds.h"

#include <algorithm>

#include "foundation/audio/AudioPlayParams.h"
#include "foundation/audio/Sound.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"

namespace Project {
namespace TWObject {

namespace {

// The pool's size comes from the configuration; a count that no sound card
// offers only wastes names.
const int maxSwitchSources = 64;

unsigned switchSourceCount() {
    const int count = Setting::findSetting("switch.numMultiSources").getInt();
    return static_cast<unsigned>(std::max(1, std::min(count, maxSwitchSources)));
}

}  // namespace

SwitchSounds::SwitchSounds(const std::string& prefix)
    : offSound(Resource::findResourceAs<Audio::Sound>(Resource::soundType, prefix + "/off")),
      onSound(Resource::findResourceAs<Audio::Sound>(Resource::soundType, prefix + "/on")),
      pool(switchSourceCount(), 0) {}

SwitchSounds::~SwitchSounds() {}

void SwitchSounds::play(bool on, const Math::Vector2& position) {
    pool.play(on ? onSound : offSound, Audio::AudioPlayParams(position));
}

}  // namespace TWObject
}  // namespace Project
