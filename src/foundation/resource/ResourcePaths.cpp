/*
 * Byte-wise prefix tests on slash-separated resource names.
 */
#include "foundation/resource/ResourcePaths.h"

namespace Project {
namespace Resource {

// The size check comes first so that path[directory.size()] is in range.
bool isPathInDirectory(const std::string& directory, const std::string& path) {
    return path.size() > directory.size() && path.compare(0, directory.size(), directory) == 0 &&
           path[directory.size()] == '/';
}

// Expects a path already in directory; it only searches past the separator.
bool isPathDirectlyInDirectory(const std::string& directory, const std::string& path) {
    return path.find('/', directory.size() + 1) == std::string::npos;
}

}  // namespace Resource
}  // namespace Project
