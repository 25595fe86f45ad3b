#pragma once

#include "foundation/audio/AudioSource.h"

namespace Project {
namespace Audio {

// A source that plays from a queue of buffers which its owner keeps topped up
// by calling update once a frame; each buffer that has played is refilled and
// queued again behind the others.
//
// A stream loops by going back to its start while decoding, never through
// OpenAL's AL_LOOPING (which would replay the queue), so isLooping and
// setLooping work on a flag of this class.
class StreamingAudioSource : public AudioSource {
public:
    explicit StreamingAudioSource(int channel);
    ~StreamingAudioSource() override;

    bool isLooping() const override;
    void setLooping(bool looping) override;
    // Stops, fills the whole queue and plays only when that succeeded. It
    // does not rewind: decoding goes on from where it stands.
    void play() override;
    // Stops and unqueues every buffer, dropping the audio they held.
    void stop() override;

    // The once-a-frame refill.
    virtual void update() = 0;

protected:
    // Unqueues every buffer that has played and hands it to refillBuffer.
    virtual void refillProcessed();
    // Unqueues every queued buffer without refilling.
    virtual void unqueueAll();
    // Fills and queues the whole queue; false when it could not.
    virtual bool fillAllBuffers() = 0;
    // Refills and queues one buffer again; this class has no data to give.
    virtual void refillBuffer(unsigned buffer);

private:
    bool looping;
};

}  // namespace Audio
}  // namespace Project
