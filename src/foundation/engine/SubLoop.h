#pragma once

#include <SDL.h>

#include "foundation/engine/AbstractLoop.h"

namespace Project {
namespace Engine {

// A loop that the application runs inside its own frames (the game, the
// menus): it is handed each window event, an update with the elapsed time and
// a render call.
class SubLoop : public AbstractLoop {
public:
    virtual void handleEvent(const SDL_Event& event) = 0;
    virtual void render() = 0;
};

}  // namespace Engine
}  // namespace Project
