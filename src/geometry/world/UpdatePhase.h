#pragma once

// The seven update phases of the world, numbered in the order the game loop
// runs them in a step; a world object takes part in phase N through its
// inPhaseN and updatePhaseN pair.

#include <cstdint>

namespace Project {
namespace World {

enum UpdatePhase : std::uint32_t {
    ControlPhase = 0,       // the player's control from input (with the frame's time)
    ActionStatePhase = 1,   // the player's action and animation state
    ForcePhase = 2,         // forces applied before the physics step
    AfterPhysicsPhase = 3,  // right after the physics step: projectiles
    LogicPhase = 4,         // signals, switches, triggers and the other object logic
    LightPhase = 5,         // lasers, fire, lights and sights
    EffectPhase = 6         // visual effects, once a frame after the steps
};

const std::uint32_t UpdatePhaseCount = 7;

}  // namespace World
}  // namespace Project
