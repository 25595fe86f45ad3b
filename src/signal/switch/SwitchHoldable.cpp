/*
 * Runs each prop step first, then the matching switch step, so parse, entering the world, updates
 * and resets keep both parts in step.
 */
#include "signal/switch/SwitchHoldable.h"

namespace Project {
namespace TWObject {

SwitchHoldable::SwitchHoldable() {}

SwitchHoldable::~SwitchHoldable() {}

void SwitchHoldable::parse(TWMap::ParseContext& context) {
    HoldableObject::parse(context);
    // The switch part registers as a sender only after the prop has read itself.
    parseSwitch(context);
}

void SwitchHoldable::addedToWorld(World::GameWorld& world) {
    HoldableObject::addedToWorld(world);
    // The start state is applied after the prop's body exists.
    startInWorld();
}

void SwitchHoldable::updatePhase4(World::PhaseContext& context) {
    HoldableObject::updatePhase4(context);
    updateSwitch();
}

void SwitchHoldable::reset() {
    HoldableObject::reset();
    resetSwitch();
}

}  // namespace TWObject
}  // namespace Project
