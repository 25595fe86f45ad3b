/*
 * Counts the rays taken in the current step, and resets the count on the first call that brings a
 * new step number.
 */
#include "object/explosion/ExplosionRayBudget.h"

#include <algorithm>

namespace Project {
namespace TWObject {

ExplosionRayBudget::ExplosionRayBudget(std::uint32_t raysPerStep)
    : raysPerStep(raysPerStep), started(false), step(0), taken(0), waiting(0), most(0) {}

bool ExplosionRayBudget::take(std::uint32_t now, std::uint32_t rays, bool waited) {
    if (!started || now != step) {
        started = true;
        step = now;
        taken = 0;
    }
    // An empty step always fits, so a blast with more rays than the whole budget still goes alone.
    const bool fits = taken == 0 || (rays <= raysPerStep && taken + rays <= raysPerStep);
    // Even when it fits, a new blast waits behind any blast already waiting.
    if (!fits || (!waited && waiting > 0)) {
        if (!waited) ++waiting;
        return false;
    }
    if (waited) --waiting;
    taken += rays;
    most = std::max(most, taken);
    return true;
}

void ExplosionRayBudget::giveUp() {
    if (waiting > 0) --waiting;
}

}  // namespace TWObject
}  // namespace Project
