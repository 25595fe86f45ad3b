#pragma once

#include <memory>
#include <vector>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/PoseRenderer.h"
#include "graphics/animation/PoseSlotItemPointer.h"
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace Animation {
class Pose;
class Skeleton;
}  // namespace Animation

namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWRender {
class LinePoseSlotItem;
}  // namespace TWRender

namespace TWWeapon {

// The grapple gun in the player's hands, drawn as a posed skeleton: the
// gun, a claw ("blade") that leaves the gun and sits wherever the claw is,
// a "winder" that turns as wire is paid out, and the wire from the slot
// "wireOrigin" to the claw. The gun tells it every step where the claw is
// and how far it is open; the player's animation state updates its pose
// once a frame from the weapon slot.
class GrappleGunRenderable : public WeaponRenderable {
public:
    GrappleGunRenderable();
    ~GrappleGunRenderable() override;

    void setClawOut(bool out) { clawOut = out; }
    bool isClawOut() const { return clawOut; }
    // World units.
    void setClawPosition(const Math::Vector2& position) { clawPosition = position; }
    const Math::Vector2& getClawPosition() const { return clawPosition; }
    void setClawDirection(const Math::Vector2& direction) { clawAngle = Math::Angle(direction); }
    const Math::Angle& getClawAngle() const { return clawAngle; }
    // 0 closed to 1 open; kept within those.
    void setClawOpen(double open);
    double getClawOpen() const { return clawOpen; }

    // The pose for this frame from the slot's place.
    void update(const PoseSlotDrawState& state) override;
    void draw(const Animation::PoseSlotDrawInfo& info) const override;

    const Animation::AppliedPose& getAppliedPose() const { return appliedPose; }
    const std::shared_ptr<TWRender::LinePoseSlotItem>& getWire() const { return wire; }

private:
    std::shared_ptr<const Animation::Skeleton> skeleton;
    std::vector<std::shared_ptr<const Texture::Sprite>> sprites;
    Animation::PoseSlotItemMap slotItems;
    Animation::PoseRenderer::StretchTargetMap stretchTargets;
    std::shared_ptr<TWRender::LinePoseSlotItem> wire;
    Animation::AppliedPose appliedPose;
    std::shared_ptr<const Animation::Pose> clawOpenPose;
    bool clawOut;
    Math::Vector2 clawPosition;
    Math::Angle clawAngle;
    double clawOpen;
    Setting::SettingHandle wireWidth;
    Setting::SettingHandle winderPixelsPerDegree;
};

}  // namespace TWWeapon
}  // namespace Project
