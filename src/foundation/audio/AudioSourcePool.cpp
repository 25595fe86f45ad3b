/*
 * Owns a fixed vector of sources and hands each one-shot request to the first source that is not
 * playing. The sources are held by unique pointers, so they are destroyed with the pool.
 */
#include "foundation/audio/AudioSourcePool.h"

#include <utility>

#include "foundation/audio/AudioSource.h"

namespace Project {
namespace Audio {

AudioSourcePool::AudioSourcePool(unsigned count, int channel) {
    // A count of 0 becomes 1, so getSource(0) is always valid.
    const unsigned n = count > 1u ? count : 1u;
    sources.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        sources.push_back(std::make_unique<AudioSource>(channel));
        // Pool sources never loop, so each one finishes and becomes free for a later request.
        sources.back()->setLooping(false);
    }
}

AudioSourcePool::~AudioSourcePool() {}

unsigned AudioSourcePool::getSourceCount() const { return static_cast<unsigned>(sources.size()); }

AudioSource& AudioSourcePool::getSource(unsigned index) const { return *sources[index]; }

void AudioSourcePool::play(std::shared_ptr<const Sound> sound, const AudioPlayParams& params) {
    if (!sound) return;
    for (const std::unique_ptr<AudioSource>& source : sources) {
        // Initial, paused and stopped sources are all free to take the sound.
        if (source->isPlaying()) continue;
        source->setPosition(params.position);
        source->setPitch(params.pitch);
        source->setGain(params.gain);
        source->setReferenceDistance(params.referenceDistance);
        // The sound is moved only here, right before the return, so no later loop pass ever sees
        // an emptied reference.
        source->setBuffer(std::move(sound));
        source->play();
        return;
    }
}

bool AudioSourcePool::isAnyPlaying() const {
    for (const std::unique_ptr<AudioSource>& source : sources) {
        if (source->isPlaying()) return true;
    }
    return false;
}

}  // namespace Audio
}  // namespace Project
