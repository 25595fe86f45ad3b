#pragma once

// Which keyboard keys are held down: one bit per SDL 1.2 key code 0..322.
// Codes outside that range are never down and cannot be set.

#include <bitset>

namespace Project {
namespace Input {

class KeyState {
public:
    static const int keyCount = 323;  // SDLK_LAST of SDL 1.2

    static bool isKeyCode(int key) { return key >= 0 && key < keyCount; }

    bool isDown(int key) const { return isKeyCode(key) && keys.test(static_cast<size_t>(key)); }
    void setDown(int key, bool down) {
        if (isKeyCode(key)) keys.set(static_cast<size_t>(key), down);
    }
    void clear() { keys.reset(); }

private:
    std::bitset<keyCount> keys;
};

}  // namespace Input
}  // namespace Project
