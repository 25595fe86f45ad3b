// Arbitrary bytes against LevelOutline::readHeaderFields, the header reader
// that lists custom levels: their files come from anyone, and the level
// select pages read every one of them.
//
// Besides "no crash, no huge allocation, no endless loop", it checks that
// without the list of supported profiles no level counts as supported, and
// that reading the fields never sets the path.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "game/play/LevelOutline.h"

using namespace Project;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    TWGame::LevelOutline outline(0);
    outline.readHeaderFields(in);
    if (outline.supported) std::abort();
    if (!outline.path.empty()) std::abort();
    return 0;
}
