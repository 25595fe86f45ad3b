#pragma once

#include <memory>
#include <utility>

#include "foundation/math/Vector2.h"

namespace Project {
namespace Audio {

class Sound;

// One OpenAL source on one audio channel. The gains set here are the
// source's own; what OpenAL receives is each gain times the channel's volume,
// re-sent whenever that volume changes.
//
// Positions and distances are world units (1024 to an OpenAL unit). The
// source keeps the Sound it was last given, and through it the sound's
// buffer, alive for as long as it may play it.
//
// Invariant: the OpenAL name is the source's own, or 0 when OpenAL refused to
// make one or there is no sound output (hasAudioOutput); a source without a
// name keeps its stored gains and sound but sends OpenAL nothing, so it plays
// nothing, never touches another source and always reads as stopped.
class AudioSource {
public:
    // Generates the OpenAL source and registers it with the audio manager
    // when one exists and OpenAL gave a name (a source built without a
    // manager, or without a name, never hears of volume changes). Starts at the origin, rolloff 2, reference 1024.
    explicit AudioSource(int channel);
    // Stops the source, deletes it, leaves the manager's set, and only then
    // lets go of the sound.
    virtual ~AudioSource();

    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    virtual bool isLooping() const;
    virtual void setLooping(bool looping);
    // Binds the sound's buffer, or no buffer for an empty reference or a
    // sound without one, and keeps the reference.
    virtual void setBuffer(std::shared_ptr<const Sound> sound);
    virtual void play();
    virtual void stop();

    int getChannel() const { return channel; }
    // The OpenAL name (0 when none could be made).
    unsigned getSourceName() const { return source; }
    std::shared_ptr<const Sound> getSound() const { return sound; }

    void setPosition(const Math::Vector2& position);
    void setPitch(float pitch);
    void setReferenceDistance(double distance);
    void setRolloffFactor(float factor);
    void setRelative(bool relative);

    // Each stores the value and sends it times the channel volume.
    void setMinGain(float value);
    void setMaxGain(float value);
    void setGain(float value);
    // The stored values, never the scaled ones.
    float getMinGain() const { return minGain; }
    float getMaxGain() const { return maxGain; }
    float getGain() const { return gain; }

    // The manager's volume of this channel, or 1 when there is no manager.
    float getChannelVolume() const;
    // Re-sends the three gains with the current channel volume.
    void applyChannelVolume();

    // OpenAL's AL_SOURCE_STATE.
    int getState() const;
    bool isPlaying() const;

protected:
    // For streams, which hold a sound without binding its buffer.
    void holdSound(std::shared_ptr<const Sound> held) { sound = std::move(held); }
    void releaseSound() { sound.reset(); }

private:
    unsigned source;
    int channel;
    float minGain;
    float maxGain;
    float gain;
    std::shared_ptr<const Sound> sound;
};

}  // namespace Audio
}  // namespace Project
