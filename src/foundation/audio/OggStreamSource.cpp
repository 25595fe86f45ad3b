#include "foundation/audio/OggStreamSource.h"

#include <AL/al.h>

#include <utility>

#include "foundation/audio/AudioOutput.h"
#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/misc/ReadableFile.h"

namespace Project {
namespace Audio {

OggStreamSource::OggStreamSource(int channel)
    : StreamingAudioSource(channel),
      file(nullptr),
      decoder(),
      info(nullptr),
      buffers(),
      buffersValid(false),
      format(AL_FORMAT_STEREO16),
      open(false),
      pcm() {
    ALuint names[bufferCount] = {};
    // Without all eight names (or without sound output) the stream must not
    // touch any buffer at all.
    if (hasAudioOutput()) {
        alGetError();
        alGenBuffers(bufferCount, names);
        buffersValid = (alGetError() == AL_NO_ERROR);
    }
    for (int i = 0; i < bufferCount; ++i) buffers[i] = buffersValid ? names[i] : 0;
}

OggStreamSource::~OggStreamSource() {
    closeStream();
    if (buffersValid) {
        ALuint names[bufferCount];
        for (int i = 0; i < bufferCount; ++i) names[i] = buffers[i];
        alDeleteBuffers(bufferCount, names);
    }
}

void OggStreamSource::setBuffer(std::shared_ptr<const Sound> sound) {
    if (sound == getSound()) return;
    if (sound) openFile(sound->getProfile().getFile());
    holdSound(std::move(sound));
}

void OggStreamSource::update() {
    if (getSourceName() == 0) return;
    refillProcessed();
    const int state = getState();
    ALint queued = 0;
    alGetSourcei(getSourceName(), AL_BUFFERS_QUEUED, &queued);
    // The queue ran dry before this refill came; it holds fresh data now.
    if (state == AL_STOPPED && queued > 0) AudioSource::play();
}

bool OggStreamSource::openFile(const std::string& fileName) {
    closeStream();
    if (!Misc::isReadableFile(fileName)) return false;
    file = std::fopen(fileName.c_str(), "rb");
    if (file == nullptr) return false;
    // From here on the decoder reads, seeks and finally closes the file.
    if (ov_open(file, &decoder, nullptr, 0) < 0) {
        std::fclose(file);
        file = nullptr;
        return false;
    }
    info = ov_info(&decoder, -1);
    if (info == nullptr) {
        ov_clear(&decoder);
        file = nullptr;
        return false;
    }
    format = (info->channels == 1) ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    open = true;
    return true;
}

void OggStreamSource::closeStream() {
    stop();
    releaseSound();
    if (!open) return;
    ov_clear(&decoder);
    file = nullptr;
    info = nullptr;
    open = false;
}

bool OggStreamSource::fillBuffer(unsigned buffer) {
    if (!open) return false;
    int size = 0;
    int errorsInARow = 0;
    // Bytes decoded since this fill last went back to the start (-1 before it
    // has): a looping stream that reaches its end again without a single
    // byte holds no audio, and going round again would never end.
    int sinceRewind = -1;
    while (size < bufferBytes) {
        int section = 0;
        const long n = ov_read(&decoder, pcm + size, bufferBytes - size, 0, 2, 1, &section);
        if (n > 0) {
            size += static_cast<int>(n);
            if (sinceRewind >= 0) sinceRewind += static_cast<int>(n);
            errorsInARow = 0;
        } else if (n < 0) {
            // A hole or damaged data: skip it, but not for ever.
            if (++errorsInARow >= maxDecodeErrorsInARow) break;
        } else {
            if (sinceRewind == 0) break;
            if (!isLooping() || !ov_seekable(&decoder) || ov_pcm_seek(&decoder, 0) != 0) break;
            sinceRewind = 0;
            errorsInARow = 0;
        }
    }
    if (size == 0) return false;
    alBufferData(buffer, format, pcm, size, static_cast<ALsizei>(info->rate));
    return true;
}

bool OggStreamSource::fillAllBuffers() {
    if (!open || !buffersValid) return false;
    for (int i = 0; i < bufferCount; ++i) {
        if (!fillBuffer(buffers[i])) return false;
    }
    ALuint names[bufferCount];
    for (int i = 0; i < bufferCount; ++i) names[i] = buffers[i];
    alSourceQueueBuffers(getSourceName(), bufferCount, names);
    return true;
}

void OggStreamSource::refillBuffer(unsigned buffer) {
    if (!buffersValid) return;
    for (int i = 0; i < bufferCount; ++i) {
        if (buffers[i] != buffer) continue;
        if (fillBuffer(buffer)) {
            ALuint name = buffer;
            alSourceQueueBuffers(getSourceName(), 1, &name);
        }
        return;
    }
}

}  // namespace Audio
}  // namespace Project
