/*
 * Checks a path before anything reads it. isReadableFile is the gate, and openReadableFile and
 * readableFileSize both pass through it; unreadableReason gives the matching words for a path it
 * refuses.
 */
#include "foundation/misc/ReadableFile.h"

#include <filesystem>
#include <system_error>

namespace Project {
namespace Misc {

bool isReadableFile(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    std::error_code error;
    // The error_code overload never throws, and any error counts as not readable.
    return std::filesystem::is_regular_file(path, error) && !error;
}

std::string unreadableReason(const std::string& path) {
    if (path.empty()) return "no file named";
    if (path.find('\0') != std::string::npos) return "its name holds a NUL byte";
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return "missing";
    if (status.type() == std::filesystem::file_type::directory) return "a folder, not a file";
    if (status.type() != std::filesystem::file_type::regular || error) return "not a regular file";
    return std::string();
}

bool openReadableFile(std::ifstream& in, const std::string& path, std::ios::openmode mode) {
    // A stream still open on another file is closed first, so a refused path never leaves it
    // reading the old file.
    if (in.is_open()) in.close();
    if (!isReadableFile(path)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    // Clears bits left over from an earlier use before opening.
    in.clear();
    in.open(path, mode | std::ios::in);
    return in.is_open();
}

bool readableFileSize(const std::string& path, std::uintmax_t& size) {
    if (!isReadableFile(path)) return false;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error) return false;
    // size is written only on success.
    size = bytes;
    return true;
}

}  // namespace Misc
}  // namespace Project
