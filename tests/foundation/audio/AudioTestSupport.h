#pragma once

// OpenAL sessions and sound files for the audio tests.
//
// OpenALSession opens the default device, which is OpenAL Soft's null output
// when ALSOFT_DRIVERS=null: sources play in real time and nothing is heard.
// LoopbackSession opens the ALC_SOFT_loopback device instead: nothing plays
// until the test renders, so states and lengths are exact, and the rendered
// samples show what was played. Both initialise ALUT, which sounds load their
// files through.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/alut.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"

namespace AudioTest {

class OpenALSession {
public:
    OpenALSession() {
        device = alcOpenDevice(nullptr);
        if (device != nullptr) context = alcCreateContext(device, nullptr);
        if (context != nullptr) alcMakeContextCurrent(context);
        alutReady = alutInitWithoutContext(nullptr, nullptr) == AL_TRUE;
    }
    virtual ~OpenALSession() {
        if (alutReady) alutExit();
        alcMakeContextCurrent(nullptr);
        if (context != nullptr) alcDestroyContext(context);
        if (device != nullptr) alcCloseDevice(device);
    }
    OpenALSession(const OpenALSession&) = delete;
    OpenALSession& operator=(const OpenALSession&) = delete;

    bool isReady() const { return context != nullptr && alutReady; }

protected:
    explicit OpenALSession(ALCdevice* loopbackDevice, const ALCint* attributes)
        : device(loopbackDevice) {
        if (device != nullptr) context = alcCreateContext(device, attributes);
        if (context != nullptr) alcMakeContextCurrent(context);
        alutReady = alutInitWithoutContext(nullptr, nullptr) == AL_TRUE;
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool alutReady = false;
};

// Stereo float output at the given rate. Float output is never dithered, so
// silence renders as exact zeros.
class LoopbackSession : public OpenALSession {
public:
    explicit LoopbackSession(int rate)
        : OpenALSession(openLoopback(), attributes(rate).data()) {}

    // Mixes the next frames; returns both channels interleaved.
    std::vector<float> render(int frames) {
        std::vector<float> samples(static_cast<size_t>(frames) * 2, 0.0f);
        renderSamples()(device, samples.data(), frames);
        return samples;
    }

private:
    static ALCdevice* openLoopback() {
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        return open ? open(nullptr) : nullptr;
    }
    static LPALCRENDERSAMPLESSOFT renderSamples() {
        return reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    }
    static std::vector<ALCint> attributes(int rate) {
        return {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                ALC_FREQUENCY, rate, 0};
    }
};

// A 16-bit mono PCM WAV file of a 440 Hz tone.
inline std::string writeToneWave(const std::string& path, int rate, int frames) {
    auto put32 = [](std::ofstream& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [](std::ofstream& out, uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, static_cast<uint32_t>(rate));
    put32(out, static_cast<uint32_t>(rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (int i = 0; i < frames; ++i) {
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(
                       12000 * std::sin(2.0 * M_PI * 440.0 * i / rate))));
    }
    return path;
}

// A sound resource as the sound list would make it.
inline std::shared_ptr<const Project::Audio::Sound> makeSound(const std::string& name,
                                                               const std::string& file,
                                                               bool streamingOnly) {
    Project::Audio::SoundProfile profile(name);
    profile.setFile(file);
    profile.setStreamingOnly(streamingOnly);
    auto sound = std::make_shared<Project::Audio::Sound>(profile);
    if (!streamingOnly) sound->loadBuffer();
    return sound;
}

inline std::string fixture(const std::string& name) {
    return std::string(PROJECT_FIXTURE_DIR) + "/audio/" + name;
}

}  // namespace AudioTest
