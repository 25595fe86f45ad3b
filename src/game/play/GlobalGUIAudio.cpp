/*
 * Loads the interface sounds once, at construction, and plays them on a pool of listener-relative
 * sources on the interface channel, sized by the setting "guiAudio.multiSourceSize". Sounds are
 * looked up by the names guiSoundName gives, so a new GUISound value needs a name there too. A
 * sound whose resource is missing stays empty and playSound skips it; without a resource manager
 * every sound stays empty.
 */
#include "game/play/GlobalGUIAudio.h"

#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/AudioSource.h"
#include "foundation/audio/Sound.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"

namespace Project {
namespace TWGame {

namespace {

// The pool makes at least one source; a setting cannot make it allocate
// without limit either.
const int maxPoolSize = 64;

unsigned poolSize() {
    // Clamped to 1..64: a setting of 0 or -3 gives 1, 100 gives 64, and 8 stays 8.
    const int size = Setting::findSetting("guiAudio.multiSourceSize").getIntOr(1);
    if (size < 1) return 1;
    return static_cast<unsigned>(size < maxPoolSize ? size : maxPoolSize);
}

}  // namespace

GlobalGUIAudio::GlobalGUIAudio() : pool(poolSize(), Audio::InterfaceChannel) {
    // Interface sounds always play at full gain times the interface volume.
    for (unsigned i = 0; i < pool.getSourceCount(); ++i) {
        pool.getSource(i).setRelative(true);
        pool.getSource(i).setMinGain(1.0f);
    }
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (resources == nullptr) return;
    for (int i = 0; i < guiSoundCount; ++i) {
        sounds[i] = std::dynamic_pointer_cast<const Audio::Sound>(
            resources->getResource(Resource::soundType, guiSoundName(i)));
    }
}

GlobalGUIAudio::~GlobalGUIAudio() {}

void GlobalGUIAudio::playSound(int index) {
    if (index < 0 || index >= guiSoundCount || !sounds[index]) return;
    pool.play(sounds[index], Audio::AudioPlayParams());
}

std::shared_ptr<const Audio::Sound> GlobalGUIAudio::getSound(int index) const {
    // Unlike playSound, a valid index whose resource is missing returns the empty pointer.
    if (index < 0 || index >= guiSoundCount) return nullptr;
    return sounds[index];
}

std::string guiSoundName(int index) {
    if (index == GlobalGUIAudio::buttonClickSound) return "gui/buttonClick";
    if (index == GlobalGUIAudio::dialogTickSound) return "gui/dialogTick";
    return std::string();
}

}  // namespace TWGame
}  // namespace Project
