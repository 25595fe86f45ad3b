#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include <vorbis/vorbisfile.h>

#include "foundation/audio/StreamingAudioSource.h"

namespace Project {
namespace Audio {

// Streams an Ogg Vorbis file through a queue of eight OpenAL buffers. The
// file is the one named by the profile of the Sound it is given; the music
// player owns one for the whole run and calls update once a frame.
//
// Each buffer holds at most 32768 bytes of 16-bit PCM (8192 stereo or 16384
// mono frames), so the full queue carries the music across a late frame of up
// to eight buffers' playing time. A looping stream goes back to its start
// inside a fill, so the loop point has no gap.
//
// Invariants: the eight buffer names are this stream's own for its whole
// life, or all 0 when OpenAL refused them (the stream then never fills or
// queues anything); the decoder holds an open file exactly while open is true.
class OggStreamSource : public StreamingAudioSource {
public:
    static const int bufferCount = 8;
    static const int bufferBytes = 32768;

    explicit OggStreamSource(int channel);
    // Closes the stream (stopping the source and emptying its queue), then
    // deletes the buffers; the base then deletes the source.
    ~OggStreamSource() override;

    // The same Sound again changes nothing. Another sound reopens its file
    // from the start (a failed open leaves the stream closed); the source
    // keeps the new sound either way. No buffer is bound: a stream plays
    // only from its queue. An empty reference only drops the held sound.
    void setBuffer(std::shared_ptr<const Sound> sound) override;
    // Refills what has played and restarts a source that ran dry while
    // buffers were still queued (a frame that came too late).
    void update() override;

    bool openFile(const std::string& fileName);
    // Stops, drops the held sound and closes the decoder and its file.
    void closeStream();
    bool isOpen() const { return open; }

protected:
    bool fillAllBuffers() override;
    void refillBuffer(unsigned buffer) override;
    // Decodes up to bufferBytes into the buffer; false, leaving the buffer as
    // it was, when the stream gave nothing.
    bool fillBuffer(unsigned buffer);

private:
    // A damaged stream may return errors without ever advancing; a fill gives
    // up after this many errors in a row.
    static const int maxDecodeErrorsInARow = 64;

    FILE* file;
    OggVorbis_File decoder;
    const vorbis_info* info;
    unsigned buffers[bufferCount];
    bool buffersValid;
    int format;
    bool open;
    char pcm[bufferBytes];
};

}  // namespace Audio
}  // namespace Project
