#pragma once

#include "foundation/timing/Time.h"

namespace Project {
namespace TWPlayer {

// The running game world's time, against which the player's timed actions,
// jump buffer and zaps run out; 0 while no world runs.
Timing::Time worldTimeNow();

}  // namespace TWPlayer
}  // namespace Project
