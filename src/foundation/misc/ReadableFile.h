#pragma once

// The one way the game opens a file for reading. Paths come from files that
// anyone may write (levels, replays, resource lists), so a path is checked
// before anything opens it:
// - a NUL byte would cut the name where the C library reads it and open
//   another file;
// - a folder opens like a file on Linux and then fails, or throws from the
//   stream buffer, at the first read; a device or FIFO may never end.
// Only regular files (symbolic links followed) pass.

#include <cstdint>
#include <fstream>
#include <string>

namespace Project {
namespace Misc {

// Not empty, no NUL byte, and a regular file.
bool isReadableFile(const std::string& path);
// Why isReadableFile refuses the path, in a few words for a file problem
// report ("missing", "a folder, not a file", ...); empty when it does not.
std::string unreadableReason(const std::string& path);
// Opens the file for reading when isReadableFile allows it. False, with the
// stream closed and failed, otherwise or when it cannot be opened.
bool openReadableFile(std::ifstream& in, const std::string& path, std::ios::openmode mode = std::ios::in);
// The size in bytes of a readable file; false for a path isReadableFile
// refuses.
bool readableFileSize(const std::string& path, std::uintmax_t& size);

}  // namespace Misc
}  // namespace Project
