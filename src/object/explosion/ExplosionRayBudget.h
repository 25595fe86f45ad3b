#pragma once

#include <cstdint>

namespace Project {
namespace TWObject {

// How many rays the blasts of one world may cast in one step. A level can
// pack bombs so that hundreds go off in the same step, and every blast's
// rays cost a ray cast, a force and smoke at once; past the budget a blast
// waits for a following step. Blasts that waited go before new ones: while
// any waits, a new blast waits too. The first blast of a step always goes,
// however many rays it has.
class ExplosionRayBudget {
public:
    explicit ExplosionRayBudget(std::uint32_t raysPerStep);

    // Takes the rays from the step's budget: true when they fit what is left
    // of it. A blast that waits (waited true) asks again each step; a new
    // one that does not fit, or finds others waiting, starts to wait.
    bool take(std::uint32_t step, std::uint32_t rays, bool waited);
    // A waiting blast went away without casting.
    void giveUp();

    std::uint32_t getRaysPerStep() const { return raysPerStep; }
    std::uint32_t getWaiting() const { return waiting; }
    // The most rays taken in any one step so far.
    std::uint32_t getMostInOneStep() const { return most; }

private:
    std::uint32_t raysPerStep;
    bool started;
    std::uint32_t step;
    std::uint32_t taken;
    std::uint32_t waiting;
    std::uint32_t most;
};

}  // namespace TWObject
}  // namespace Project
