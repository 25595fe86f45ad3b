// Arbitrary bytes as a sound file's header, against the check that stands
// between a file and ALUT's loader, which allocates whatever a header claims.
//
// Besides "no crash, no endless loop", it checks the promise the check
// makes for WAV files: when it lets one through, the "data" chunk it stopped
// at lies within the bytes the file has.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "foundation/audio/SoundFileCheck.h"

using namespace Project;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

std::uint32_t le32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// ALUT's own walk over a WAV file: the size of the "data" chunk it would
// allocate and where that chunk starts; false when it would stop earlier.
bool dataChunk(const std::string& bytes, std::uint64_t& start, std::uint32_t& length) {
    size_t at = 12;
    for (int chunk = 0; chunk < 4096 && at + 8 <= bytes.size(); ++chunk) {
        length = le32(bytes, at + 4);
        if (bytes.compare(at, 4, "data") == 0) {
            start = at + 8;
            return true;
        }
        const std::uint64_t next = at + 8 + static_cast<std::uint64_t>(length) + (length & 1u);
        if (next > bytes.size()) return false;
        at = static_cast<size_t>(next);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    const bool bounded = Audio::isSoundHeaderBounded(in, bytes.size());
    if (bounded && bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0) {
        std::uint64_t start = 0;
        std::uint32_t length = 0;
        require(dataChunk(bytes, start, length));
        require(start + length <= bytes.size());
    }
    return 0;
}
