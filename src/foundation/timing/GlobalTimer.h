#pragma once

#include <cstdint>

#include "foundation/misc/Singleton.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Timing {

// The process-wide clock service. The main loop owns and registers it for the
// duration of its run and is the only caller of the setters; everyone else
// reaches it read-only through ConstSingleton::getInstance.
class GlobalTimer : public Misc::ConstSingleton<GlobalTimer> {
public:
    GlobalTimer();

    // SDL's millisecond clock taken as a signed 32-bit count; independent of
    // the game time. SDL starts the clock when it is initialised.
    static Time now();

    // The time the main loop set on its last pass; it stands still while the
    // loop reports itself paused.
    Time getTime() const { return gameTime; }
    void setTime(const Time& time) { gameTime = time; }

    // Frames completed in the last counting interval of at least 1000 ms.
    std::int32_t getFrameCount() const { return frameCount; }
    void setFrameCount(std::int32_t count) { frameCount = count; }

private:
    Time gameTime;
    std::int32_t frameCount;
};

}  // namespace Timing
}  // namespace Project
