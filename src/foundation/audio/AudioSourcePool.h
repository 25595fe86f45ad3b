#pragma once

#include <memory>
#include <vector>

#include "foundation/audio/AudioPlayParams.h"

namespace Project {
namespace Audio {

class AudioSource;
class Sound;

// A fixed set of non-looping sources on one channel for one-shot sounds: each
// request plays on the lowest-numbered source that is not playing, and a
// request made while all of them play is dropped, so nothing is cut off.
class AudioSourcePool {
public:
    // At least one source, whatever the count.
    AudioSourcePool(unsigned count, int channel);
    // Every source stops, is deleted and leaves the manager's set.
    ~AudioSourcePool();

    AudioSourcePool(const AudioSourcePool&) = delete;
    AudioSourcePool& operator=(const AudioSourcePool&) = delete;

    unsigned getSourceCount() const;
    // For owners that adjust their sources once built; index < count.
    AudioSource& getSource(unsigned index) const;

    // Nothing for an empty reference or when every source is playing.
    void play(std::shared_ptr<const Sound> sound, const AudioPlayParams& params);
    bool isAnyPlaying() const;

private:
    std::vector<std::unique_ptr<AudioSource>> sources;
};

}  // namespace Audio
}  // namespace Project
