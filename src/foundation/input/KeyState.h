#pragma once

// Which keyboard keys are held down: one bit per SDL 1.2 key code 0..322,
// and which were pressed since the presses were last cleared, so that a key
// pressed and released between two looks still shows once. Codes outside
// that range are never down and cannot be set.

#include <bitset>

namespace Project {
namespace Input {

class KeyState {
public:
    static const int keyCount = 323;  // SDLK_LAST of SDL 1.2

    static bool isKeyCode(int key) { return key >= 0 && key < keyCount; }

    bool isDown(int key) const { return isKeyCode(key) && keys.test(static_cast<size_t>(key)); }
    void setDown(int key, bool down) {
        if (!isKeyCode(key)) return;
        keys.set(static_cast<size_t>(key), down);
        if (down) pressed.set(static_cast<size_t>(key));
    }
    // Down now, or pressed since clearPresses.
    bool isDownOrPressed(int key) const { return isKeyCode(key) && (keys | pressed).test(static_cast<size_t>(key)); }
    void clearPresses() { pressed.reset(); }
    void clear() {
        keys.reset();
        pressed.reset();
    }

private:
    std::bitset<keyCount> keys;
    std::bitset<keyCount> pressed;
};

}  // namespace Input
}  // namespace Project
