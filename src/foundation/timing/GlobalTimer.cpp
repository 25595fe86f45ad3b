#include "foundation/timing/GlobalTimer.h"

#include <SDL.h>

namespace Project {
namespace Timing {

GlobalTimer::GlobalTimer() : gameTime(0), frameCount(0) {}

Time GlobalTimer::now() {
    // SDL_GetTicks is unsigned; past 2^31 ms the value reads as negative, and
    // Time's wrapping arithmetic keeps differences of readings right.
    return Time(static_cast<std::int32_t>(SDL_GetTicks()));
}

}  // namespace Timing
}  // namespace Project
