// Writes the interface sounds and the music track of the game into the data
// folder given as the only argument (data/sound). Build and run:
//     c++ -O2 tools/audio/makeMenuSounds.cpp -lvorbisenc -lvorbis -logg -o makeMenuSounds
//     ./makeMenuSounds data/sound
// The output is committed, so playing needs no encoder.
//
// gui/buttonClick.wav and gui/dialogTick.wav are short 16-bit mono WAV files
// (loaded whole into buffers); music/clockworkLoop.ogg is an Ogg Vorbis loop
// (streamed), an arpeggio over a slow bass line that ends where it began so
// that it repeats without a seam. music/elevator.ogg, the tune the credits
// page starts after a minute, is a slow loop of soft major-seventh chords
// under a lazy melody, in the same way.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "VorbisFileWriter.h"

namespace {

const double pi = 3.14159265358979323846;

bool writeWave(const std::string& path, int rate, const std::vector<float>& samples) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    auto put32 = [out](uint32_t v) {
        for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), out);
    };
    auto put16 = [out](uint16_t v) {
        std::fputc(v & 0xff, out);
        std::fputc(v >> 8, out);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * 2;
    std::fwrite("RIFF", 1, 4, out);
    put32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, out);
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<uint32_t>(rate));
    put32(static_cast<uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    std::fwrite("data", 1, 4, out);
    put32(dataBytes);
    for (float s : samples) {
        const float clamped = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
        put16(static_cast<uint16_t>(static_cast<int16_t>(clamped * 32000.0f)));
    }
    return std::fclose(out) == 0;
}

bool writeVorbis(const std::string& path, long rate, const std::vector<float>& samples, float quality) {
    return VorbisFileWriter::writeVorbis(path, 1, rate, static_cast<long>(samples.size()), quality, 7,
                                         [&samples](int, long i) { return samples[static_cast<size_t>(i)]; });
}

// A short decaying blip: a pitch that drops slightly, with a fast attack.
std::vector<float> blip(int rate, double seconds, double frequency, double drop, double decay, float level) {
    const int frames = static_cast<int>(rate * seconds);
    std::vector<float> out(static_cast<size_t>(frames));
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = frequency * (1.0 - drop * t / seconds);
        phase += 2.0 * pi * f / rate;
        const double attack = t < 0.002 ? t / 0.002 : 1.0;
        out[static_cast<size_t>(i)] = static_cast<float>(level * attack * std::exp(-t * decay) *
                                                         (std::sin(phase) + 0.3 * std::sin(2.0 * phase)));
    }
    return out;
}

double noteFrequency(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Adds one plucked note: a few harmonics under an exponential decay.
void addNote(std::vector<float>& out, int rate, double start, double length, double frequency, double level) {
    const long first = static_cast<long>(start * rate);
    const long count = static_cast<long>(length * rate);
    for (long i = 0; i < count && first + i < static_cast<long>(out.size()); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double attack = t < 0.01 ? t / 0.01 : 1.0;
        const double release = (count - i) < rate / 50 ? static_cast<double>(count - i) / (rate / 50) : 1.0;
        const double w = 2.0 * pi * frequency * t;
        const double tone = std::sin(w) + 0.35 * std::sin(2.0 * w) + 0.12 * std::sin(3.0 * w);
        out[static_cast<size_t>(first + i)] +=
            static_cast<float>(level * attack * release * std::exp(-t * 3.0) * tone);
    }
}

// Four bars of four beats over a minor progression, twice: 32 beats at 96
// beats a minute, 20 seconds that loop cleanly.
std::vector<float> clockworkLoop(int rate) {
    const double beat = 60.0 / 96.0;
    const int beats = 32;
    std::vector<float> out(static_cast<size_t>(beats * beat * rate), 0.0f);
    // Chord roots in semitones from A4: Am, F, C, G.
    const int roots[4] = {-12, -16, -9, -14};
    const int minorThird[4] = {3, 4, 4, 4};
    for (int bar = 0; bar < 8; ++bar) {
        const int root = roots[bar % 4];
        const double barStart = bar * 4 * beat;
        addNote(out, rate, barStart, 4 * beat, noteFrequency(root - 12), 0.22);
        const int pattern[8] = {0, 7, 12, minorThird[bar % 4] + 12, 19, 12, 7, minorThird[bar % 4]};
        for (int step = 0; step < 8; ++step) {
            addNote(out, rate, barStart + step * beat / 2, beat, noteFrequency(root + pattern[step]), 0.1);
        }
    }
    return out;
}

// Eight bars of four beats at 84 beats a minute over Fmaj7, Em7, Dm7,
// Cmaj7, twice: soft chords on beats one and three, a bass note on every
// beat and a melody of a few long notes.
std::vector<float> elevatorTune(int rate) {
    const double beat = 60.0 / 84.0;
    const int bars = 8;
    std::vector<float> out(static_cast<size_t>(bars * 4 * beat * rate), 0.0f);
    // Chord tones in semitones from A4: root, third, fifth, seventh.
    const int chords[4][4] = {{-4, 0, 3, 7}, {-5, -2, 2, 5}, {-7, -4, 0, 3}, {-9, -5, -2, 2}};
    const int melody[8][2] = {{12, 10}, {10, 7}, {8, 7}, {7, 3}, {12, 15}, {14, 10}, {12, 8}, {7, 7}};
    for (int bar = 0; bar < bars; ++bar) {
        const int* chord = chords[bar % 4];
        const double barStart = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            addNote(out, rate, barStart + b * beat, beat, noteFrequency(chord[b % 2 == 0 ? 0 : 2] - 24), 0.16);
        }
        for (int half = 0; half < 2; ++half) {
            for (int tone = 0; tone < 4; ++tone) {
                addNote(out, rate, barStart + half * 2 * beat, 2 * beat, noteFrequency(chord[tone]), 0.05);
            }
            addNote(out, rate, barStart + half * 2 * beat + beat / 2, 1.5 * beat, noteFrequency(melody[bar][half]),
                    0.09);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data/sound folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int clickRate = 22050;
    bool ok = writeWave(folder + "/gui/buttonClick.wav", clickRate, blip(clickRate, 0.06, 1400.0, 0.4, 70.0, 0.5f));
    ok = writeWave(folder + "/gui/dialogTick.wav", clickRate, blip(clickRate, 0.025, 2600.0, 0.1, 160.0, 0.3f)) && ok;
    const int musicRate = 22050;
    ok = writeVorbis(folder + "/music/clockworkLoop.ogg", musicRate, clockworkLoop(musicRate), 0.1f) && ok;
    ok = writeVorbis(folder + "/music/elevator.ogg", musicRate, elevatorTune(musicRate), 0.1f) && ok;
    if (!ok) std::fprintf(stderr, "could not write the sounds\n");
    return ok ? 0 : 1;
}
