#pragma once

#include "foundation/timing/Time.h"

namespace Project {
namespace Engine {

// What every loop of the program has in common: the main loop that paces the
// process and the sub-loops (game, menu) that run inside its frames.
class AbstractLoop {
public:
    virtual ~AbstractLoop();

    // Sets the loop up; false ends the run before any pass. Defaults to true.
    virtual bool initialize();
    // Tears down what initialize set up. Defaults to nothing.
    virtual void shutdown();

    // While true the game time stands still.
    virtual bool isPaused() const = 0;
    virtual bool isDone() const = 0;
    // elapsed: the time since the previous frame, 0 while paused.
    virtual void update(const Timing::Time& elapsed) = 0;
};

}  // namespace Engine
}  // namespace Project
