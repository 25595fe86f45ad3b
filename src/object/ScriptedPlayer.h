#pragma once

#include <cstdint>
#include <memory>

#include "foundation/misc/Singleton.h"

namespace Project {
namespace Animation {
class SkeletonAnimation;
}  // namespace Animation
namespace Math {
class Vector2;
}  // namespace Math
namespace Spatial {
class AlignedBox2D;
}  // namespace Spatial
namespace Timing {
class Time;
}  // namespace Timing

namespace TWObject {

// The player as the level's scripts drive it: a finish zone walks the
// player out, the directed-mode triggers take over its inputs and its look,
// an animation trigger plays a scene on it. The player's side implements it
// over the current player's parts and registers it as the singleton; without
// a player every call does nothing.
class ScriptedPlayer : public Misc::Singleton<ScriptedPlayer> {
public:
    ~ScriptedPlayer() override;

    // The player's body box in world units; false while there is no player.
    virtual bool getBounds(Spatial::AlignedBox2D& bounds) const = 0;

    // Directed mode: the level's scripts, not the player's input, move the
    // player. Leaving it returns to the mode the player was in before.
    virtual bool isDirected() const = 0;
    virtual void setDirected(bool directed) = 0;
    // Sets a game action's state (Input::GameAction) while directed.
    virtual void setDirectedInput(std::int32_t action, bool down) = 0;
    // Where the player looks while directed: along a vector from the body,
    // or at a point of the world.
    virtual void setDirectedLookVector(const Math::Vector2& vector) = 0;
    virtual void setDirectedLookPosition(const Math::Vector2& position) = 0;
    // Ends whatever the player is doing (carrying, aiming, ...).
    virtual void cancelAction() = 0;

    // Plays a scripted animation on the whole body, blended in and out over
    // the transition; false when the player cannot play one now.
    virtual bool playCustomAnimation(const std::shared_ptr<const Animation::SkeletonAnimation>& animation,
                                     const Timing::Time& transition) = 0;
};

}  // namespace TWObject
}  // namespace Project
