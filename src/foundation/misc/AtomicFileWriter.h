#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace Project {
namespace Misc {

// Writes a file the game keeps (preferences, input mappings, replays) so that
// a crash or a full disk never leaves it half-written: the text goes to
// path + ".tmp", which replaces path only once it was written completely.
// Returns false, leaving path untouched, when any step fails.
bool writeFileAtomically(const std::string& path,
                         const std::function<void(std::ostream&)>& writeBody,
                         bool binary = false);

}  // namespace Misc
}  // namespace Project
