/*
 * Writes the body into path + ".tmp" and renames that over path only after the stream has closed
 * without error. Any failure removes the temporary file and leaves path as it was.
 */
#include "foundation/misc/AtomicFileWriter.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace Project {
namespace Misc {

bool writeFileAtomically(const std::string& path,
                         const std::function<void(std::ostream&)>& writeBody, bool binary) {
    const std::string temporary = path + ".tmp";
    std::error_code ec;
    {
        std::ios::openmode mode = std::ios::out | std::ios::trunc;
        if (binary) mode |= std::ios::binary;
        std::ofstream out(temporary, mode);
        if (!out) return false;
        writeBody(out);
        // Closing flushes the stream, so a write or flush error during writeBody shows up only in
        // fail() after this call.
        out.close();
        if (out.fail()) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace Misc
}  // namespace Project
