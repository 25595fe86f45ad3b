#include "foundation/input/KeyNames.h"

#include <SDL.h>

#include "foundation/container/Map.h"
#include "foundation/input/KeyState.h"

namespace Project {
namespace Input {

namespace {

typedef Container::Map<std::string, int> KeyNameTable;

// Filled once, at the first lookup that SDL can answer, and kept for the run.
KeyNameTable& keyNameTable() {
    static KeyNameTable table;
    return table;
}

// Codes in increasing order, and add keeps the first code of a name, so a
// shared name maps to its lowest code.
void buildKeyNameTable(KeyNameTable& table) {
    for (int key = 0; key < KeyState::keyCount; ++key) {
        table.add(keyName(key), key);
    }
}

}  // namespace

std::string keyName(int key) {
    if (!KeyState::isKeyCode(key)) return std::string();
    const char* name = SDL_GetKeyName(static_cast<SDLKey>(key));
    return name ? std::string(name) : std::string();
}

bool keyFromName(const std::string& name, int& key) {
    KeyNameTable& table = keyNameTable();
    if (table.isEmpty()) {
        // Built before SDL video, the table would hold nothing but SDL's
        // placeholder name and would never be built again.
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
        buildKeyNameTable(table);
    }
    const int* found = table.getPointer(name);
    if (!found) return false;
    key = *found;
    return true;
}

}  // namespace Input
}  // namespace Project
