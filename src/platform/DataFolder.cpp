/*
 * Finds the game's data folder and the running executable's path. The search first checks the
 * working directory, then a folder named data beside the executable or in one of its ancestors,
 * and accepts the first one that holds a readable config.ini. The executable's path is read from
 * the /proc/self/exe link.
 */
#include "platform/DataFolder.h"

#include <filesystem>
#include <system_error>

#include "foundation/misc/ReadableFile.h"

namespace Project {
namespace Platform {

namespace {

const char* const configName = "config.ini";
const char* const dataName = "data";
// The executable's own folder and up to this many above it.
const int maxLevelsUp = 3;

bool holdsConfig(const std::filesystem::path& folder) {
    return !folder.empty() && Misc::isReadableFile((folder / configName).string());
}

}  // namespace

bool findDataFolder(const std::string& workingDirectory, const std::string& executablePath, std::string& folder) {
    if (holdsConfig(workingDirectory)) {
        folder = workingDirectory;
        return true;
    }
    if (executablePath.empty()) return false;
    std::filesystem::path above = std::filesystem::path(executablePath).parent_path();
    // At most four candidates are tried: the executable's folder and three above it. The loop
    // stops early at the root, whose parent is itself. For /bin/game it tries /bin/data and /data,
    // then breaks.
    for (int level = 0; level <= maxLevelsUp && !above.empty(); ++level) {
        const std::filesystem::path candidate = above / dataName;
        if (holdsConfig(candidate)) {
            // lexically_normal collapses "." and ".." segments, so the stored folder reads
            // plainly.
            folder = candidate.lexically_normal().string();
            return true;
        }
        if (above == above.parent_path()) break;
        above = above.parent_path();
    }
    return false;
}

std::string executablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

}  // namespace Platform
}  // namespace Project
