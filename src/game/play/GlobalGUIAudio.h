#pragma once

#include <memory>
#include <string>

#include "foundation/audio/AudioSourcePool.h"
#include "foundation/misc/Singleton.h"

namespace Project {
namespace Audio {
class Sound;
}

namespace TWGame {

// The interface sounds (button click, dialogue typing tick), played on a
// small fixed pool of sources on the interface channel.
class GlobalGUIAudio : public Misc::Singleton<GlobalGUIAudio> {
public:
    enum GUISound { buttonClickSound = 0, dialogTickSound = 1, guiSoundCount = 2 };

    GlobalGUIAudio();
    ~GlobalGUIAudio() override;

    GlobalGUIAudio(const GlobalGUIAudio&) = delete;
    GlobalGUIAudio& operator=(const GlobalGUIAudio&) = delete;

    // Dropped when the sound is missing or every source is busy.
    void playSound(int index);

    const Audio::AudioSourcePool& getSourcePool() const { return pool; }
    std::shared_ptr<const Audio::Sound> getSound(int index) const;

private:
    Audio::AudioSourcePool pool;
    std::shared_ptr<const Audio::Sound> sounds[guiSoundCount];
};

// The resource name of interface sound index; empty for any other index.
std::string guiSoundName(int index);

}  // namespace TWGame
}  // namespace Project
