#include "foundation/audio/SoundFileCheck.h"

#include <fstream>

#include "foundation/misc/ReadableFile.h"

namespace Project {
namespace Audio {

namespace {

// ALUT's chunk walk stops at "data"; a file with more chunks than this
// before it is no sound file.
const int maxChunks = 1024;
const std::uint32_t fmtHeaderBytes = 16;
const std::uint32_t auHeaderBytes = 24;

bool readTag(std::istream& in, char (&tag)[4]) { return static_cast<bool>(in.read(tag, 4)); }

bool tagIs(const char (&tag)[4], const char* text) {
    return tag[0] == text[0] && tag[1] == text[1] && tag[2] == text[2] && tag[3] == text[3];
}

bool readUInt32(std::istream& in, bool bigEndian, std::uint32_t& value) {
    unsigned char bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), 4)) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
        const int index = bigEndian ? i : 3 - i;
        value = (value << 8) | bytes[index];
    }
    return true;
}

// After the RIFF tag: the RIFF size (ALUT ignores it), "WAVE", then chunks.
bool isWaveBounded(std::istream& in, std::uintmax_t size) {
    std::uint32_t riffSize = 0;
    char tag[4];
    if (!readUInt32(in, false, riffSize) || !readTag(in, tag) || !tagIs(tag, "WAVE")) return false;
    std::uintmax_t position = 12;
    bool formatSeen = false;
    for (int chunk = 0; chunk < maxChunks; ++chunk) {
        std::uint32_t length = 0;
        if (!readTag(in, tag) || !readUInt32(in, false, length)) return false;
        position += 8;
        if (position > size || length > size - position) return false;
        if (tagIs(tag, "data")) return formatSeen;
        if (tagIs(tag, "fmt ")) {
            if (length < fmtHeaderBytes) return false;
            formatSeen = true;
        }
        // Odd chunks carry a pad byte.
        const std::uintmax_t skip = length + (length & 1u);
        position += skip;
        if (position > size) return false;
        in.seekg(static_cast<std::streamoff>(position));
        if (!in) return false;
    }
    return false;
}

// After the ".snd" tag: data offset, data length (all ones for "to the end"),
// encoding, rate, channels, all big-endian.
bool isAuBounded(std::istream& in, std::uintmax_t size) {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    if (!readUInt32(in, true, offset) || !readUInt32(in, true, length)) return false;
    if (offset < auHeaderBytes || offset > size) return false;
    if (length == 0xFFFFFFFFu) return true;
    return length <= size - offset;
}

}  // namespace

bool isSoundHeaderBounded(std::istream& in, std::uintmax_t size) {
    char tag[4];
    if (!readTag(in, tag)) return true;  // too short for a header: ALUT refuses it itself
    if (tagIs(tag, "RIFF")) return isWaveBounded(in, size);
    if (tagIs(tag, ".snd")) return isAuBounded(in, size);
    return true;
}

bool isSoundFileBounded(const std::string& path) {
    std::uintmax_t size = 0;
    if (!Misc::readableFileSize(path, size)) return false;
    std::ifstream in;
    if (!Misc::openReadableFile(in, path, std::ios::binary)) return false;
    return isSoundHeaderBounded(in, size);
}

}  // namespace Audio
}  // namespace Project
