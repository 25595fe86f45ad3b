/*
 * Keeps one looping, streamed music source and changes tracks through silence. playTrack and
 * setRequestedTrack only record the wanted sound. Each update lowers the source's gain to 0, then
 * swaps the buffer and starts the new sound, then raises the gain back to 1. The fade speed is the
 * setting "bgm.transitionRate", read on every update, so a change to it applies at once. An empty
 * request fades the music out and leaves the source stopped.
 */
#include "game/play/GlobalBGMManager.h"

#include <algorithm>

#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/Sound.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/setting/SettingManager.h"

namespace Project {
namespace TWGame {

namespace {

// Null both when no sound resource has that name and when the resource under it is not a Sound.
std::shared_ptr<const Audio::Sound> findSound(const Resource::GlobalResourceManager& resources,
                                              const std::string& name) {
    return std::dynamic_pointer_cast<const Audio::Sound>(resources.getResource(Resource::soundType, name));
}

}  // namespace

GlobalBGMManager::GlobalBGMManager() : musicSource(Audio::MusicChannel) {
    musicSource.setGain(1.0f);
    // Listener-relative with no rolloff, so only the gain decides how loud the music is.
    musicSource.setRelative(true);
    musicSource.setLooping(true);
    musicSource.setRolloffFactor(0.0f);
    transitionRate = Setting::findSetting("bgm.transitionRate");
}

GlobalBGMManager::~GlobalBGMManager() {}

void GlobalBGMManager::playTrack(const std::string& name) {
    std::shared_ptr<const Audio::Sound> track;
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (name != "none" && resources != nullptr) {
        track = findSound(*resources, name);
        if (!track) {
            std::shared_ptr<const Resource::ResourcePathArray> randomMusic =
                std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
                    resources->getResource(Resource::pathArrayType, "sound/randomMusic"));
            // An empty list picks nothing rather than dividing by its size.
            if (randomMusic && !randomMusic->isEmpty()) {
                const uint32_t pick = Math::randomInt(0u, randomMusic->size());
                track = findSound(*resources, randomMusic->get(pick));
            }
        }
    }
    setRequestedTrack(track);
}

void GlobalBGMManager::update(const Timing::Time& elapsed) {
    musicSource.update();
    const float step = transitionRate.getFloat() * static_cast<float>(elapsed.getSeconds());
    const float gain = musicSource.getGain();
    // Example with a rate of 0.5 and frames of 0.1 s: step is 0.05, so a track at full gain takes
    // about 20 frames to reach 0. The swap takes one more frame at gain 0, and the new track needs
    // about 20 frames to return to 1.
    if (musicSource.getSound() != requestedTrack) {
        if (gain > 0.0f) {
            musicSource.setGain(std::max(0.0f, gain - step));
            return;
        }
        // Tracks change only at silence; the new one fades in from 0.
        musicSource.stop();
        musicSource.setBuffer(requestedTrack);
        if (requestedTrack) musicSource.play();
        return;
    }
    if (requestedTrack) musicSource.setGain(std::min(1.0f, gain + step));
    else musicSource.setGain(0.0f);
}

}  // namespace TWGame
}  // namespace Project
