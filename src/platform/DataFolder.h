#pragma once

#include <string>

namespace Project {
namespace Platform {

// Where the game's data folder (the one holding "config.ini") is. The
// working directory wins when it holds a "config.ini", so a player can start
// the game from any data folder; otherwise the folder "data" next to the
// executable or up to three folders above it (the build tree puts the
// executable in build/<kind>/, two below the checkout's data/).
//
// workingDirectory and executablePath are given so that the search can be
// tried on any layout; false when no folder qualifies.
bool findDataFolder(const std::string& workingDirectory, const std::string& executablePath, std::string& folder);

// The running executable's own path (/proc/self/exe, links resolved); empty
// when it cannot be read.
std::string executablePath();

}  // namespace Platform
}  // namespace Project
