#include "foundation/audio/AudioSource.h"

#include <AL/al.h>

#include "foundation/audio/AudioOutput.h"
#include "foundation/audio/AudioScale.h"
#include "foundation/audio/BufferRef.h"
#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/audio/Sound.h"

namespace Project {
namespace Audio {

AudioSource::AudioSource(int channel)
    : source(0), channel(channel), minGain(0.0f), maxGain(1.0f), gain(1.0f) {
    if (hasAudioOutput()) {
        alGetError();
        ALuint name = 0;
        alGenSources(1, &name);
        // More sources than the device offers: keep no name rather than one
        // that might belong to another source.
        source = (alGetError() == AL_NO_ERROR) ? name : 0;
    }

    // Start from OpenAL's own defaults (kept above when there is no source).
    if (source != 0) {
        alGetSourcef(source, AL_MIN_GAIN, &minGain);
        alGetSourcef(source, AL_MAX_GAIN, &maxGain);
        alGetSourcef(source, AL_GAIN, &gain);
    }

    // A source without a name can never play, so it need not hear of volume
    // changes: a fade then costs what OpenAL can play, however many objects
    // of a big level hold a source.
    GlobalAudioManager* manager = GlobalAudioManager::getInstance();
    if (manager && source != 0) manager->addSource(this);

    setPosition(Math::Vector2());
    setRolloffFactor(2.0f);
    setReferenceDistance(worldUnitsPerOpenALUnit);
    applyChannelVolume();
}

AudioSource::~AudioSource() {
    // The base's own stop: a derived part is already gone.
    if (source != 0) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    if (GlobalAudioManager* manager = GlobalAudioManager::getInstance()) {
        manager->removeSource(this);
    }
    // The sound (and perhaps its buffer) goes only after the source that
    // could play it.
    sound.reset();
}

bool AudioSource::isLooping() const {
    ALint looping = AL_FALSE;
    if (source != 0) alGetSourcei(source, AL_LOOPING, &looping);
    return looping != AL_FALSE;
}

void AudioSource::setLooping(bool looping) {
    if (source == 0) return;
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioSource::setBuffer(std::shared_ptr<const Sound> newSound) {
    ALuint buffer = 0;
    if (newSound && newSound->hasBuffer()) buffer = newSound->getBuffer()->getBuffer();
    if (source != 0) alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    sound = std::move(newSound);
}

void AudioSource::play() {
    if (source != 0) alSourcePlay(source);
}

void AudioSource::stop() {
    if (source != 0) alSourceStop(source);
}

void AudioSource::setPosition(const Math::Vector2& position) {
    if (source == 0) return;
    alSource3f(source, AL_POSITION, toOpenALUnits(position.x()), toOpenALUnits(position.y()),
               0.0f);
}

void AudioSource::setPitch(float pitch) {
    if (source != 0) alSourcef(source, AL_PITCH, pitch);
}

void AudioSource::setReferenceDistance(double distance) {
    if (source == 0) return;
    alSourcef(source, AL_REFERENCE_DISTANCE, toOpenALUnits(distance));
}

void AudioSource::setRolloffFactor(float factor) {
    if (source != 0) alSourcef(source, AL_ROLLOFF_FACTOR, factor);
}

void AudioSource::setRelative(bool relative) {
    if (source == 0) return;
    alSourcei(source, AL_SOURCE_RELATIVE, relative ? AL_TRUE : AL_FALSE);
}

void AudioSource::setMinGain(float value) {
    minGain = value;
    if (source != 0) alSourcef(source, AL_MIN_GAIN, value * getChannelVolume());
}

void AudioSource::setMaxGain(float value) {
    maxGain = value;
    if (source != 0) alSourcef(source, AL_MAX_GAIN, value * getChannelVolume());
}

void AudioSource::setGain(float value) {
    gain = value;
    if (source != 0) alSourcef(source, AL_GAIN, value * getChannelVolume());
}

float AudioSource::getChannelVolume() const {
    const GlobalAudioManager* manager = GlobalAudioManager::getInstance();
    return manager ? manager->getChannelVolume(channel) : 1.0f;
}

void AudioSource::applyChannelVolume() {
    setMinGain(minGain);
    setMaxGain(maxGain);
    setGain(gain);
}

int AudioSource::getState() const {
    ALint state = AL_INITIAL;
    if (source != 0) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

bool AudioSource::isPlaying() const { return getState() == AL_PLAYING; }

}  // namespace Audio
}  // namespace Project
