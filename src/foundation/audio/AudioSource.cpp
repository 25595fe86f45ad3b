#include "foundation/audio/AudioSource.h"

#include <AL/al.h>

#include "foundation/audio/AudioScale.h"
#include "foundation/audio/BufferRef.h"
#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/audio/Sound.h"

namespace Project {
namespace Audio {

AudioSource::AudioSource(int channel)
    : source(0), channel(channel), minGain(0.0f), maxGain(1.0f), gain(1.0f) {
    alGetError();
    ALuint name = 0;
    alGenSources(1, &name);
    // More sources than the device offers: keep no name rather than one that
    // might belong to another source.
    source = (alGetError() == AL_NO_ERROR) ? name : 0;

    // Start from OpenAL's own defaults (kept above when there is no source).
    alGetSourcef(source, AL_MIN_GAIN, &minGain);
    alGetSourcef(source, AL_MAX_GAIN, &maxGain);
    alGetSourcef(source, AL_GAIN, &gain);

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
    alSourceStop(source);
    alDeleteSources(1, &source);
    if (GlobalAudioManager* manager = GlobalAudioManager::getInstance()) {
        manager->removeSource(this);
    }
    // The sound (and perhaps its buffer) goes only after the source that
    // could play it.
    sound.reset();
}

bool AudioSource::isLooping() const {
    ALint looping = AL_FALSE;
    alGetSourcei(source, AL_LOOPING, &looping);
    return looping != AL_FALSE;
}

void AudioSource::setLooping(bool looping) {
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioSource::setBuffer(std::shared_ptr<const Sound> newSound) {
    ALuint buffer = 0;
    if (newSound && newSound->hasBuffer()) buffer = newSound->getBuffer()->getBuffer();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    sound = std::move(newSound);
}

void AudioSource::play() { alSourcePlay(source); }

void AudioSource::stop() { alSourceStop(source); }

void AudioSource::setPosition(const Math::Vector2& position) {
    alSource3f(source, AL_POSITION, toOpenALUnits(position.x()), toOpenALUnits(position.y()),
               0.0f);
}

void AudioSource::setPitch(float pitch) { alSourcef(source, AL_PITCH, pitch); }

void AudioSource::setReferenceDistance(double distance) {
    alSourcef(source, AL_REFERENCE_DISTANCE, toOpenALUnits(distance));
}

void AudioSource::setRolloffFactor(float factor) { alSourcef(source, AL_ROLLOFF_FACTOR, factor); }

void AudioSource::setRelative(bool relative) {
    alSourcei(source, AL_SOURCE_RELATIVE, relative ? AL_TRUE : AL_FALSE);
}

void AudioSource::setMinGain(float value) {
    minGain = value;
    alSourcef(source, AL_MIN_GAIN, value * getChannelVolume());
}

void AudioSource::setMaxGain(float value) {
    maxGain = value;
    alSourcef(source, AL_MAX_GAIN, value * getChannelVolume());
}

void AudioSource::setGain(float value) {
    gain = value;
    alSourcef(source, AL_GAIN, value * getChannelVolume());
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
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

bool AudioSource::isPlaying() const { return getState() == AL_PLAYING; }

}  // namespace Audio
}  // namespace Project
