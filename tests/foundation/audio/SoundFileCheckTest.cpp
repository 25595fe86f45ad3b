/*
 * Builds WAVE and AU header bytes by hand and checks that isSoundHeaderBounded, given the stream
 * and its length, says whether every size the header claims fits inside those bytes. The table
 * expects a WAVE to have a format chunk of at least 16 bytes before its data chunk. It expects an
 * AU size of 0xFFFFFFFF to mean the rest of the file, and bytes with neither header to pass.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "foundation/audio/SoundFileCheck.h"

using Project::Audio::isSoundHeaderBounded;

namespace {

// Least significant byte first, as RIFF sizes are stored: 16 gives the bytes 0x10, 0, 0, 0.
std::string le32(std::uint32_t v) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
    return bytes;
}

// Most significant byte first, as AU fields are stored: 24 gives the bytes 0, 0, 0, 0x18.
std::string be32(std::uint32_t v) {
    std::string bytes;
    for (int i = 3; i >= 0; --i) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
    return bytes;
}

std::string fmtChunk() { return "fmt " + le32(16) + std::string(16, '\1'); }

// The RIFF size counts the "WAVE" tag and the chunks but not the first eight bytes;
// wave(fmtChunk()) has 24 chunk bytes, so it claims 28.
std::string wave(const std::string& chunks) { return "RIFF" + le32(4 + static_cast<std::uint32_t>(chunks.size())) + "WAVE" + chunks; }

struct HeaderCase {
    const char* name;
    std::string bytes;
    bool bounded;
};

class SoundHeaderTable : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SoundHeaderTable, EverySizeTheHeaderClaimsFitsTheFile) {
    const HeaderCase& c = GetParam();
    std::istringstream in(c.bytes);
    EXPECT_EQ(c.bounded, isSoundHeaderBounded(in, c.bytes.size()));
}

// The lambda turns each case's name into its test name, so the names must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Headers, SoundHeaderTable,
    ::testing::Values(
        HeaderCase{"Wave", wave(fmtChunk() + "data" + le32(4) + "abcd"), true},
        HeaderCase{"WaveWithAnOddChunkFirst", wave(fmtChunk() + "LIST" + le32(3) + "abc" + std::string(1, '\0') + "data" + le32(2) + "ab"), true},
        HeaderCase{"DataClaimsGigabytes", wave(fmtChunk() + "data" + le32(0xFFFFFFF0u) + "abcd"), false},
        HeaderCase{"DataOneByteLonger", wave(fmtChunk() + "data" + le32(5) + "abcd"), false},
        HeaderCase{"SkippedChunkClaimsGigabytes", wave(fmtChunk() + "junk" + le32(0x7FFFFFFFu) + "data" + le32(0)), false},
        HeaderCase{"DataBeforeFormat", wave("data" + le32(4) + "abcd"), false},
        HeaderCase{"ShortFormat", wave("fmt " + le32(8) + std::string(8, '\1') + "data" + le32(0)), false},
        HeaderCase{"NoDataChunk", wave(fmtChunk()), false},
        HeaderCase{"NotWave", "RIFF" + le32(4) + "AVI ", false},
        HeaderCase{"Au", ".snd" + be32(24) + be32(4) + be32(2) + be32(8000) + be32(1) + "abcd", true},
        HeaderCase{"AuToTheEnd", ".snd" + be32(24) + be32(0xFFFFFFFFu) + be32(2) + be32(8000) + be32(1) + "ab", true},
        HeaderCase{"AuClaimsGigabytes", ".snd" + be32(24) + be32(0x7FFFFFFFu) + be32(2) + be32(8000) + be32(1), false},
        HeaderCase{"AuOffsetPastTheEnd", ".snd" + be32(0x7FFFFFFFu) + be32(1) + be32(2) + be32(8000) + be32(1), false},
        HeaderCase{"RawBytes", "just some bytes", true}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

}  // namespace
