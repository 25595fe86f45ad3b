#pragma once

// ALUT trusts a sound file's header: it allocates whatever size a WAV chunk
// or an AU header claims before reading, so a file of a few bytes that claims
// gigabytes makes it allocate gigabytes. Before a file goes to ALUT its
// header is walked as ALUT will walk it, and every size it claims must fit in
// the bytes the file really has.

#include <cstdint>
#include <istream>
#include <string>

namespace Project {
namespace Audio {

// For a WAV file (RIFF/WAVE): every chunk up to and including "data" lies
// within size bytes, and a "fmt " chunk comes before "data". For an AU file:
// the data offset and length lie within size bytes. Any other content is
// read by ALUT only as a raw file, which it reads to its end, so it passes.
bool isSoundHeaderBounded(std::istream& in, std::uintmax_t size);
// The same for a file; false for a path that is no readable regular file.
bool isSoundFileBounded(const std::string& path);

}  // namespace Audio
}  // namespace Project
