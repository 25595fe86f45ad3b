#pragma once

#include "foundation/audio/AudioChannel.h"
#include "foundation/container/Set.h"
#include "foundation/math/Vector2.h"
#include "foundation/misc/Singleton.h"

namespace Project {
namespace Audio {

class AudioSource;

// Holds the volume of each audio channel and knows every live source of each
// channel that OpenAL gave a name (only those can play), so that a volume
// change reaches all of them at once.
//
// The game shell builds it after the OpenAL context is current and registers
// it. The source sets do not own their sources: a source enters its channel's
// set when it is built and leaves it when it is destroyed; the manager's end
// neither stops nor deletes them.
class GlobalAudioManager : public Misc::Singleton<GlobalAudioManager> {
public:
    // Reads each channel's volume setting (an absent key reads as 0, which
    // silences the channel) and points the listener into the screen, y up.
    GlobalAudioManager();
    ~GlobalAudioManager() override;

    GlobalAudioManager(const GlobalAudioManager&) = delete;
    GlobalAudioManager& operator=(const GlobalAudioManager&) = delete;

    // Called only by AudioSource's constructor and destructor.
    void addSource(AudioSource* source);
    void removeSource(AudioSource* source);

    float getChannelVolume(int channel) const;
    // Stores the volume and re-sends the gains of every source of the channel.
    void setChannelVolume(int channel, float volume);
    // The channel's volume setting as it stands now; the volume in use is not
    // changed.
    float readChannelVolumeSetting(int channel) const;
    // setChannelVolume, then the volume is stored in the channel's setting.
    void storeChannelVolume(int channel, float volume);

    // x and y are world units; z is already in OpenAL units (the camera puts
    // the listener at z = 1, one unit in front of the plane of the sources).
    void setListenerPosition(const Math::Vector2& position, float z);

private:
    float volumes[AudioChannelCount];
    Container::Set<AudioSource*> sources[AudioChannelCount];
};

}  // namespace Audio
}  // namespace Project
