// Proves the headless audio recipe: OpenAL Soft opens a device with no sound
// card (ALSOFT_DRIVERS=null) and plays a short generated buffer without error.
#include <gtest/gtest.h>

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>
#include <vector>

namespace {

TEST(OpenALDevice, PlaysAShortBuffer) {
    ALCdevice* device = alcOpenDevice(nullptr);
    ASSERT_NE(device, nullptr);
    ALCcontext* context = alcCreateContext(device, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(alcMakeContextCurrent(context));

    const int rate = 22050;
    // A tenth of a second of tone: 2205 samples at 22050 Hz.
    std::vector<short> samples(rate / 10);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<short>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
    }
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), rate);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A short buffer may already have finished on the null device, so either state passes.
    EXPECT_TRUE(state == AL_PLAYING || state == AL_STOPPED);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);

    // The source is deleted before its buffer, since a buffer still attached to a source cannot be
    // deleted; the context is released before it is destroyed, and the device is closed last.
    alSourceStop(source);
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

}  // namespace
