#pragma once

namespace Project {
namespace Physics {

// The Box2D contact events a ContactHandler can listen to. The numbers are
// the game's event codes.
enum ContactEvent {
    ContactBegin = 0,
    ContactEnd = 1,
    ContactPreSolve = 2,
    ContactPostSolve = 3,
    ContactEventCount = 4
};

}  // namespace Physics
}  // namespace Project
