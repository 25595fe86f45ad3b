#pragma once

// Name tests for walking a resource map by directory. Resource names are
// slash paths compared byte-wise; only '/' separates here.

#include <string>

namespace Project {
namespace Resource {

// path is directory followed by a '/' and anything after it: "gui/a" and "gui/b/c"
// are in "gui"; "gui" and "guide" are not.
bool isPathInDirectory(const std::string& directory, const std::string& path);
// path holds no '/' after the separator that follows directory: of the paths
// in "gui", "gui/a" is directly in it and "gui/b/c" is not.
bool isPathDirectlyInDirectory(const std::string& directory, const std::string& path);

}  // namespace Resource
}  // namespace Project
