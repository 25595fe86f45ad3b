/*
 * Keeps one volume and one non-owning source set per channel. setChannelVolume walks the channel's
 * set so that each source re-sends its gains, and storeChannelVolume also saves the value in the
 * settings. Listener calls reach OpenAL only when there is sound output.
 */
#include "foundation/audio/GlobalAudioManager.h"

#include <AL/al.h>

#include "foundation/audio/AudioOutput.h"
#include "foundation/audio/AudioScale.h"
#include "foundation/audio/AudioSource.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"

namespace Project {
namespace Audio {

GlobalAudioManager::GlobalAudioManager() {
    for (int channel = 0; channel < AudioChannelCount; ++channel) {
        // Volumes are read from the settings only here. Later changes to a setting reach the
        // volume in use only through setChannelVolume or storeChannelVolume.
        volumes[channel] = readChannelVolumeSetting(channel);
    }
    // Facing vector, then up vector: into the screen, with the world's y up.
    const ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    if (hasAudioOutput()) alListenerfv(AL_ORIENTATION, orientation);
}

GlobalAudioManager::~GlobalAudioManager() {}

void GlobalAudioManager::addSource(AudioSource* source) {
    // The source's own channel picks the set, and it indexes the array directly, so it must be
    // below AudioChannelCount.
    sources[source->getChannel()].add(source);
}

void GlobalAudioManager::removeSource(AudioSource* source) {
    sources[source->getChannel()].remove(source);
}

float GlobalAudioManager::getChannelVolume(int channel) const { return volumes[channel]; }

void GlobalAudioManager::setChannelVolume(int channel, float volume) {
    // The volume is stored before the walk because each source's applyChannelVolume reads it back
    // through the manager's getChannelVolume.
    volumes[channel] = volume;
    Iterator::Iterator<AudioSource*> it = sources[channel].getIterator();
    while (it.hasNext()) it.next()->applyChannelVolume();
}

float GlobalAudioManager::readChannelVolumeSetting(int channel) const {
    return Setting::findSetting(audioVolumeSettingKey(channel)).getFloat();
}

void GlobalAudioManager::storeChannelVolume(int channel, float volume) {
    // The new volume takes effect even when no settings manager is registered; only the saving is
    // skipped.
    setChannelVolume(channel, volume);
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    if (settings == nullptr) return;
    // Saved as a double; readChannelVolumeSetting reads it back with getFloat.
    settings->set(audioVolumeSettingKey(channel),
                  Setting::SettingValue(static_cast<double>(volume)));
}

void GlobalAudioManager::setListenerPosition(const Math::Vector2& position, float z) {
    if (!hasAudioOutput()) return;
    // Only x and y are converted from world units; z is passed through as it is.
    alListener3f(AL_POSITION, toOpenALUnits(position.x()), toOpenALUnits(position.y()), z);
}

}  // namespace Audio
}  // namespace Project
