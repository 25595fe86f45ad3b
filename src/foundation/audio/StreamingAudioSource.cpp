/*
 * Drives an OpenAL buffer queue: play refills the whole queue through the derived fillAllBuffers
 * before starting the base source, and stop empties it after stopping.
 */
#include "foundation/audio/StreamingAudioSource.h"

#include <AL/al.h>

namespace Project {
namespace Audio {

StreamingAudioSource::StreamingAudioSource(int channel) : AudioSource(channel), looping(false) {}

StreamingAudioSource::~StreamingAudioSource() {}

bool StreamingAudioSource::isLooping() const { return looping; }

void StreamingAudioSource::setLooping(bool loop) { looping = loop; }

void StreamingAudioSource::play() {
    // Stopping first empties the queue, so fillAllBuffers queues onto an empty source and not
    // behind stale buffers.
    stop();
    if (fillAllBuffers()) AudioSource::play();
}

void StreamingAudioSource::stop() {
    // OpenAL unqueues only processed buffers, and a stopped source counts every queued buffer as
    // processed.
    AudioSource::stop();
    unqueueAll();
}

void StreamingAudioSource::refillProcessed() {
    // A source name of 0 means no OpenAL source is held, so there is nothing to query or unqueue.
    if (getSourceName() == 0) return;
    ALint processed = 0;
    alGetSourcei(getSourceName(), AL_BUFFERS_PROCESSED, &processed);
    // Only the processed count is unqueued, so buffers still waiting to play keep their order.
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(getSourceName(), 1, &buffer);
        refillBuffer(buffer);
    }
}

void StreamingAudioSource::unqueueAll() {
    if (getSourceName() == 0) return;
    ALint queued = 0;
    alGetSourcei(getSourceName(), AL_BUFFERS_QUEUED, &queued);
    for (ALint i = 0; i < queued; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(getSourceName(), 1, &buffer);
    }
}

void StreamingAudioSource::refillBuffer(unsigned buffer) {}

}  // namespace Audio
}  // namespace Project
