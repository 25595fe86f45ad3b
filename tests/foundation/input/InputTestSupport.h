#pragma once

// Scripted input for the input tests: SDL events built by hand, a controller
// whose state the test sets, and a registered input manager.

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <SDL_events.h>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputAction.h"
#include "foundation/input/InputActionText.h"
#include "foundation/input/Joystick.h"

namespace InputTest {

using namespace Project;

inline SDL_Event keyEvent(int key, bool down) {
    SDL_Event event = {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(key);
    return event;
}

inline SDL_Event mouseButtonEvent(int sdlButton, bool down) {
    SDL_Event event = {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.type = event.type;
    event.button.button = static_cast<Uint8>(sdlButton);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

inline SDL_Event mouseMotionEvent(int x, int y) {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(y);
    return event;
}

// A controller whose buttons, hats and axes the test sets directly. The axis
// reports its raw position; the dead zone it was asked with is remembered.
class FakeJoystick : public Input::Joystick {
public:
    std::string getName() const override { return "test pad"; }
    Input::HatDirectionSet getHat(int hat) const override {
        auto it = hats.find(hat);
        return it == hats.end() ? Input::HatDirectionSet() : it->second;
    }
    double getAxis(int axis, double deadZone) const override {
        lastDeadZone = deadZone;
        auto it = axes.find(axis);
        return it == axes.end() ? 0.0 : it->second;
    }
    bool isButtonDown(int button) const override {
        auto it = buttons.find(button);
        return it != buttons.end() && it->second;
    }

    std::map<int, bool> buttons;
    std::map<int, Input::HatDirectionSet> hats;
    std::map<int, double> axes;
    mutable double lastDeadZone = -1.0;
};

// A registered manager for the length of a test.
class ManagerScope {
public:
    ManagerScope() : manager(std::make_shared<Input::GlobalInputManager>()) {
        Input::GlobalInputManager::setInstance(manager);
    }
    ~ManagerScope() { Input::GlobalInputManager::setInstance(std::shared_ptr<Input::GlobalInputManager>()); }
    Input::GlobalInputManager& operator*() { return *manager; }
    Input::GlobalInputManager* operator->() { return manager.get(); }

private:
    std::shared_ptr<Input::GlobalInputManager> manager;
};

inline std::shared_ptr<Input::InputAction> parseLine(const std::string& line) {
    std::istringstream in(line);
    return Input::parseInputAction(in);
}

inline std::string lineOf(const Input::InputAction& action) {
    std::ostringstream out;
    Input::writeInputAction(out, action);
    return out.str();
}

}  // namespace InputTest
