#pragma once

// The object that draws a weapon at a slot of a pose, and the slot state its
// owner hands it every frame (which travels only into update, so it shares
// this file).

#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "graphics/animation/PoseSlotItem.h"
#include "weapon/WeaponInfo.h"

namespace Project {
namespace TWWeapon {

// Where a slot is this frame: the figure's position, the slot node's render
// transform and the frame time.
struct PoseSlotDrawState {
    PoseSlotDrawState() {}
    PoseSlotDrawState(const Math::Vector2& position, const Math::Transform2D& nodeTransform, const Timing::Time& time)
        : position(position), nodeTransform(nodeTransform), time(time) {}

    Math::Vector2 position;
    Math::Transform2D nodeTransform;
    Timing::Time time;
};

// Draws a weapon in the player's hands or on a weapon stand; both hang it on
// a pose slot.
class WeaponRenderable : public Animation::PoseSlotItem {
public:
    virtual ~WeaponRenderable();

    // The type's option (arrow type, polarity); nothing here.
    virtual void setOption(const WeaponInfo& info);
    // Advances the renderable's own animation from the slot; nothing here.
    virtual void update(const PoseSlotDrawState& state);
};

}  // namespace TWWeapon
}  // namespace Project
