#pragma once

#include <memory>
#include <string>

#include "foundation/audio/OggStreamSource.h"
#include "foundation/misc/Singleton.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Audio {
class Sound;
}

namespace TWGame {

// Plays one streamed music track at a time and changes tracks by fading the
// old one out to silence before the new one fades in.
class GlobalBGMManager : public Misc::Singleton<GlobalBGMManager> {
public:
    GlobalBGMManager();
    ~GlobalBGMManager() override;

    GlobalBGMManager(const GlobalBGMManager&) = delete;
    GlobalBGMManager& operator=(const GlobalBGMManager&) = delete;

    // "none" asks for silence; a name that is no sound picks a random entry of
    // "sound/randomMusic" (silence when that list is missing or empty).
    void playTrack(const std::string& name);
    // Empty means silence. Takes effect in the next update.
    void setRequestedTrack(const std::shared_ptr<const Audio::Sound>& track) { requestedTrack = track; }
    std::shared_ptr<const Audio::Sound> getRequestedTrack() const { return requestedTrack; }

    // Once a frame: refills the stream and moves the fade by
    // "bgm.transitionRate" gain per second.
    void update(const Timing::Time& elapsed);

    const Audio::OggStreamSource& getMusicSource() const { return musicSource; }

private:
    Audio::OggStreamSource musicSource;  // its gain is the fade level, 0 to 1
    std::shared_ptr<const Audio::Sound> requestedTrack;
    Setting::SettingHandle transitionRate;
};

}  // namespace TWGame
}  // namespace Project
