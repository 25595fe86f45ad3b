#pragma once

// The game's only source of random numbers: integers 0 to 32767 inclusive.
// The C library's rand() is never used (on Linux it reaches 2^31 - 1, and
// code written against a 15-bit range would then scale it wrongly).
//
// Anything that wants "a draw scaled by 32767" calls randomDraw() (or the
// helpers in RandomHelpers.h, which draw from the same generator). The
// process-wide generator starts from the same state on every run and is never
// reseeded, so every run draws the same sequence.

#include <cstdint>

namespace Project {
namespace Math {

// The largest value a draw can take.
constexpr int32_t RANDOM_DRAW_MAX = 32767;

// A linear congruential generator with the classic 15-bit output: the state
// steps as state * 1103515245 + 12345 (mod 2^32) and a draw is bits 16 to 30
// of the new state.
class RandomGenerator {
public:
    static constexpr uint32_t DEFAULT_SEED = 1;

    explicit RandomGenerator(uint32_t seed = DEFAULT_SEED) : state(seed) {}

    // The next draw, 0 to RANDOM_DRAW_MAX.
    int32_t next();

private:
    uint32_t state;
};

// The process-wide generator (created on first use, in its default state).
RandomGenerator& processRandomGenerator();
// One draw of the process-wide generator: 0 to RANDOM_DRAW_MAX.
int32_t randomDraw();

}  // namespace Math
}  // namespace Project
