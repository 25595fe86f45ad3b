#pragma once

#include <memory>
#include <string>

#include "foundation/audio/AudioSourcePool.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace TWObject {

// The two sounds a switch plays when the player works it, "<prefix>/off" and
// "<prefix>/on", on a pool of "switch.numMultiSources" sound-effect sources
// so that quick uses overlap instead of cutting each other off.
class SwitchSounds {
public:
    // Looks the sounds up now; a missing one plays nothing.
    explicit SwitchSounds(const std::string& prefix);
    ~SwitchSounds();

    // The on or the off sound at the position, on the first idle source.
    void play(bool on, const Math::Vector2& position);

private:
    std::shared_ptr<const Audio::Sound> offSound;
    std::shared_ptr<const Audio::Sound> onSound;
    Audio::AudioSourcePool pool;
};

}  // namespace TWObject
}  // namespace Project
