#pragma once

// SDL's names of the keyboard keys, both ways. SDL 1.2 knows the names only
// while its video subsystem is initialised; before that every key is
// "unknown key" and no name can be looked up.

#include <string>

namespace Project {
namespace Input {

// SDL_GetKeyName of the code as SDL spells it; empty outside 0..322.
std::string keyName(int key);
// The code whose SDL name is exactly name (case-sensitive). A name SDL gives
// to several codes (its name for unnamed keys) yields the lowest of them.
// False when no key has that name, and always while SDL video is not
// initialised.
bool keyFromName(const std::string& name, int& key);

}  // namespace Input
}  // namespace Project
