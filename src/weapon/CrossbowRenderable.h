#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/PoseSlotItemPointer.h"
#include "object/fire/FlameOutline.h"
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace Animation {
class Skeleton;
}  // namespace Animation
namespace Resource {
class ResourcePathArray;
}  // namespace Resource

namespace TWWeapon {

// Draws the gravity crossbow in the player's hands or on a stand: the small
// skeleton "weapon/crossbow" whose limbs bend by blending the draw poses of
// "weapon/crossbowDrawPoseMap" at the draw factor, the nocked arrow of the
// arrow type hanging from the node "barrel", and the string: a smoothed,
// pulsating line of varying width through the nodes named by
// "weapon/crossbowStringNodes", drawn once and once more mirrored across the
// barrel's axis.
//
// The draw poses and string weights are read once for the whole run; the
// string itself belongs to each renderable, so two crossbows never share it.
// The string is drawn straight from its vertices (no GL names are kept, so
// nothing goes stale when the GL context is made again).
class CrossbowRenderable : public WeaponRenderable {
public:
    CrossbowRenderable();
    ~CrossbowRenderable() override;

    // 0 newton, 1 kepler; any other type shows no arrow.
    void setArrowType(std::int32_t type);
    void setOption(const WeaponInfo& info) override;
    // Clamped to [0, 1]; chooses the draw pose and the barrel position.
    void setDrawFactor(double factor);
    double getDrawFactor() const { return drawFactor; }
    void setArrowVisible(bool visible) { arrowVisible = visible; }
    bool isArrowVisible() const { return arrowVisible; }
    // The node "barrel" in the crossbow's frame at the current draw.
    const Math::Vector2& getBarrelPosition() const { return barrelPosition; }

    const Animation::Pose& getDrawPose() const { return drawPose; }
    const Animation::AppliedPose& getAppliedPose() const { return appliedPose; }
    const Animation::PoseSlotItemMap& getSlotItems() const { return slotItems; }
    // The upper half of the string from the latest update, in the crossbow's
    // frame; empty at draw 0.
    const TWObject::WeightedChain& getStringVertices() const { return stringVertices; }

    // Lays the draw pose onto the skeleton (hiding the barrel while the
    // arrow is not shown) and builds the string for the world's time.
    void update(const PoseSlotDrawState& state) override;
    void draw(const Animation::PoseSlotDrawInfo& info) const override;

    // Forgets the run's draw poses and string weights, so the next
    // renderable reads them again (tests that change the resources).
    static void clearTables();

private:
    static void loadTables(const Resource::ResourcePathArray* nodes);

    std::shared_ptr<const Animation::Skeleton> skeleton;
    Animation::PoseSlotItemMap slotItems;
    Animation::Pose drawPose;
    Math::Vector2 barrelPosition;
    Animation::AppliedPose appliedPose;
    double drawFactor;
    std::shared_ptr<const Resource::ResourcePathArray> stringNodes;
    bool arrowVisible;
    TWObject::WeightedChain stringVertices;
    Setting::SettingHandle pulsatePeriodSecs;
    Setting::SettingHandle pulsateMagnitude;
    Setting::SettingHandle subdivLevel;

    static std::map<double, std::shared_ptr<const Animation::Pose>> drawPoses;
    static std::vector<double> stringWeights;
};

}  // namespace TWWeapon
}  // namespace Project
