// Writes the small Ogg Vorbis files that the streaming tests play, into the
// folder given as the only argument (tests/fixtures/audio). Build and run:
//     c++ -O2 tools/audio/makeTestTones.cpp -lvorbisenc -lvorbis -logg -o makeTestTones
//     ./makeTestTones tests/fixtures/audio
// The output is committed, so the tests need no encoder.
//
// Each file is a sine tone with a fixed number of sample frames; the last
// page's granule position makes a decoder return exactly that many.
#include <cmath>
#include <cstdio>
#include <string>

#include "VorbisFileWriter.h"

namespace {

// frames of a tone at the given frequency on every channel (0 frames gives a
// stream with headers and no audio).
bool writeTone(const std::string& path, int channels, long rate, long frames, double frequency) {
    return VorbisFileWriter::writeVorbis(path, channels, rate, frames, 0.0f, 1, [=](int, long i) {
        const double t = static_cast<double>(i) / rate;
        return static_cast<float>(0.5 * std::sin(2.0 * M_PI * frequency * t));
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = writeTone(folder + "/toneMono8k.ogg", 1, 8000, 2000, 440.0);
    ok = writeTone(folder + "/toneStereo11k.ogg", 2, 11025, 1500, 660.0) && ok;
    ok = writeTone(folder + "/noAudio.ogg", 1, 8000, 0, 440.0) && ok;
    if (!ok) std::fprintf(stderr, "could not write the tones\n");
    return ok ? 0 : 1;
}
