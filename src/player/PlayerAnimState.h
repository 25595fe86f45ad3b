#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/event/Enabler.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "geometry/world/WorldObject.h"
#include "graphics/animation/AnimationInstanceUser.h"
#include "graphics/animation/PoseBlendOptions.h"
#include "graphics/animation/PoseSlotItemPointer.h"
#include "player/PlayerAnimInfo.h"
#include "player/PlayerArmAim.h"
#include "player/PlayerHeadTracker.h"
#include "player/PlayerPonytail.h"

namespace Project {
namespace Animation {
class AppliedPose;
class Pose;
class Skeleton;
class SkeletonAnimationInstance;
}  // namespace Animation
namespace Resource {
class ResourcePathArray;
}  // namespace Resource
namespace TWRender {
class LaserSightRenderable;
}  // namespace TWRender
namespace TWWeapon {
class WeaponRenderable;
}  // namespace TWWeapon

namespace TWPlayer {

class PlayerActionStateEvent;
class PlayerDangerEvent;
class PlayerRenderable;
class PlayerWeaponSetEvent;
struct AimPoseSet;

// Turns what the player is doing into the skeletal pose the player is drawn
// in, once per world step. Two channels share the skeleton "player/default":
// the upper body (what the hands do) and the lower body (standing, walking,
// running, jumping, hanging from the grapple); each shows a still pose or
// plays a skeleton animation from the player's animation tables, and changes
// of what a channel shows are smoothed by timed transitions. The composed
// pose is then bent by rule (the aiming arm, the left hand on a foregrip,
// the head toward the look target and the ponytail, each in a class of its
// own; the pelvis on the grapple and the danger barrier here), and its
// nodes are where the weapons and the zapper sit. It owns the player's
// renderable and the player's own laser sight.
//
// A scripted (custom) animation ends when one of its channels finishes it,
// and at the latest when its natural length (one loop, at its speed) has
// passed since it started: a looping one, or one on the lower body while the
// player is in the air (where that channel does not advance), would
// otherwise keep the player in the custom-animation state for ever.
class PlayerAnimState : public World::WorldObject,
                        public Event::Enabler,
                        public Animation::AnimationInstanceUser {
public:
    enum LegState : std::int32_t {
        Standing = 0,
        RunningForward = 1,
        RunningBackward = 2,
        Airborne = 3,
        WalkingForward = 4,
        WalkingBackward = 5
    };
    enum Channel : std::int32_t { UpperChannel = 0, LowerChannel = 1 };
    // The three work poses: the composed base pose, the current pose (each
    // step's output) and the nodes kept across a weapon switch.
    enum WorkPose : std::int32_t { BasePose = 0, CurrentPose = 1, OverridePose = 2 };
    typedef Container::Map<std::string, std::string> StretchTargetMap;

    PlayerAnimState();
    ~PlayerAnimState() override;

    // Registers the renderable with the world, which does not keep it.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase4() const override { return true; }
    bool inPhase6() const override { return true; }
    // After every other object of the phase: the pose update.
    void updatePhase4(World::PhaseContext& context) override;
    // Once a frame: the weapons learn where their slots are, and the laser
    // sight is placed.
    void updatePhase6(World::PhaseContext& context) override;
    // A trigger passed by a channel's animation is raised as a
    // PlayerAnimTriggerEvent.
    void onAnimationEvent(Animation::BaseAnimationInstance* instance, const Animation::AnimationEvent& event) override;

    // One world step of the pose (also what phase 4 runs).
    void updatePose(const Timing::Time& dt);

    // Plays a scripted animation on the flagged channels; false, changing
    // nothing, for an empty entry or when the action state refuses.
    bool playCustomAnimation(const PlayerAnimEntry& entry, bool upper, bool lower, const Timing::Time& inTransition,
                             const Timing::Time& outTransition);
    // Called when a weapon is taken away.
    void startWeaponConfiscateTransition();

    bool isInTransition(std::int32_t channel) const;
    std::int32_t getLegState() const { return legState; }
    float getBarrierLevel() const { return barrierLevel; }
    const Math::Angle& getTrackedHeadAngle() const { return headTracker.getTrackedAngle(); }
    const Math::Angle& getPonytailAngle() const { return ponytail.getAngle(); }
    const Math::AngleDelta& getArmAimBend() const { return armAim.getBend(); }
    // The player faces left: the control says so, frozen while grappling.
    bool isFacingLeft() const;

    std::shared_ptr<const Animation::AppliedPose> getAppliedPose() const { return appliedPose; }
    const Animation::PoseSlotItemMap& getSlotItems() const { return slotItems; }
    const StretchTargetMap& getStretchTargets() const { return stretchTargets; }
    std::shared_ptr<PlayerRenderable> getRenderable() const { return renderable; }
    std::shared_ptr<TWRender::LaserSightRenderable> getOwnLaserSight() const { return ownLaserSight; }

    // What a channel shows: the playing animation's sampled pose, else its
    // still pose; null for none.
    const Animation::Pose* getChannelSource(std::int32_t channel) const;
    // The info of what the channel shows; null without a source.
    const PlayerAnimInfo* getChannelInfo(std::int32_t channel) const;
    // The upper channel's info when it has a source, else the lower's.
    const PlayerAnimInfo* getCurrentInfo() const;

    // Node geometry, from work pose 0, 1 or 2; positions in world units
    // relative to the body (the pose frame), already mirrored when the
    // player faces left.
    std::shared_ptr<Animation::Pose> getWorkPose(std::int32_t pose) const;
    // Identity without the skeleton or the pose.
    Math::Transform2D getNodeTransform(std::int32_t pose, const std::string& node,
                                       const std::string& ancestor) const;
    Math::Vector2 getNodePosition(std::int32_t pose, const std::string& node) const;
    Math::Vector2 getNodeWorldPosition(std::int32_t pose, const std::string& node) const;
    Math::Vector2 getZapperPosition(std::int32_t pose) const;
    Math::Angle getZapperNodeAngle(std::int32_t pose) const;
    Math::Angle getZapperAngle(std::int32_t pose) const;
    std::string getZapperPivotName() const;
    Math::Vector2 getZapperPivotPosition(std::int32_t pose) const;
    Math::Vector2 getZapperPivotToZapper(std::int32_t pose) const;
    Math::Vector2 getWeaponNodePosition(std::int32_t pose) const;
    Math::Angle getWeaponNodeAngle(std::int32_t pose) const;
    Math::Angle getWeaponAngle(std::int32_t pose) const;
    std::string getWeaponPivotName() const;
    Math::Vector2 getWeaponPivotPosition(std::int32_t pose) const;
    Math::Vector2 getWeaponPivotToWeapon(std::int32_t pose) const;
    // The active weapon's barrel (foregrip) point from the weapon node, in
    // the pose frame; zero without an active weapon.
    Math::Vector2 getWeaponPointOffset(std::int32_t pose) const;
    Math::Vector2 getWeaponPointPosition(std::int32_t pose) const;
    Math::Vector2 getForegripOffset(std::int32_t pose) const;
    Math::Vector2 getForegripPosition(std::int32_t pose) const;
    // World position of weapon slot 0 ("weapon") or 1 ("weaponBack").
    Math::Vector2 getWeaponSlotPosition(std::int32_t slot, std::int32_t pose) const;

    // The upper-body pose for an aim vector (aim point minus body).
    PlayerPoseEntry makeZapperAimPose(const Math::Vector2& aim, bool zapping);
    PlayerPoseEntry makeWeaponAimPose(const Math::Vector2& aim);

    // Where the head looks: the weapon's look target; else, while the hands
    // are free or activating, the centre of the activator in reach; else the
    // control's aim point.
    Math::Vector2 getLookTarget() const;
    bool isHeadTracking() const;

private:
    struct ChannelState {
        PlayerPoseEntry poseEntry;
        PlayerAnimEntry animEntry;
        std::shared_ptr<Animation::SkeletonAnimationInstance> instance;
        bool custom = false;
        std::shared_ptr<Animation::Pose> snapshot;
        Timing::Time transitionStart;
        Timing::Time transitionDuration;
    };

    void onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event);
    void onWeaponSet(const std::shared_ptr<const PlayerWeaponSetEvent>& event);
    void onDanger(const std::shared_ptr<const PlayerDangerEvent>& event);

    void updateLegState();
    void chooseLowerBody();
    void chooseUpperBody();
    // True when the channel's source changed.
    bool setChannelPose(std::int32_t channel, const PlayerPoseEntry& entry);
    bool setChannelTablePose(std::int32_t channel, std::int32_t number);
    bool setChannelAnimation(std::int32_t channel, const PlayerAnimEntry& entry);
    void clearChannel(std::int32_t channel);
    bool eitherFacingSide() const;
    bool hasActiveWeapon() const;

    void startTransition(std::int32_t channel, const Timing::Time& duration, bool usePortion);
    void blendTransitions();
    void advanceAnimations(const Timing::Time& dt);
    double jumpFraction(double vy) const;
    void endCustomAnimation();

    void composeBasePose();
    // The rules of the arm, the foregrip, the head and the ponytail, each
    // handed what it reads of the player now.
    void computeArmAim(std::int32_t pose);
    void applyArmAim();
    void applyForegrip(std::int32_t pose);
    void trackHead(const Timing::Time& dt);
    void updateBarrier(const Timing::Time& dt);
    void applyGrapplePelvis();
    void applyPistolGrip();
    void updatePonytail(const Timing::Time& dt);
    void buildAppliedPose();
    PlayerPoseEntry makeAimPose(const Math::Vector2& aim, const AimPoseSet& set);

    Math::Vector2 bodyPosition() const;
    Math::Vector2 bodyVelocity() const;
    double facingSign() const;
    std::int32_t actionState() const;
    // A duration setting, fetched now.
    static Timing::Time durationSetting(const char* key);

    bool firstUpdate;
    bool lastFacingLeft;
    bool lastZapping;
    Math::Transform2D poseTransform;
    std::shared_ptr<PlayerRenderable> renderable;
    std::shared_ptr<TWRender::LaserSightRenderable> ownLaserSight;
    PlayerArmAim armAim;
    Math::Vector2 aimVector;
    PlayerHeadTracker headTracker;
    PlayerPonytail ponytail;
    float barrierLevel;
    Animation::PoseBlendOptions applyOptions;
    Animation::PoseSlotItemMap slotItems;
    StretchTargetMap stretchTargets;
    std::shared_ptr<const Animation::Skeleton> skeleton;
    std::shared_ptr<const Resource::ResourcePathArray> preserveNodes;
    std::shared_ptr<Animation::Pose> workPoses[3];
    std::shared_ptr<Animation::AppliedPose> appliedPose;
    ChannelState channels[2];
    Timing::Time endTransition;
    // Game time at which a custom animation ends at the latest.
    Timing::Time customDeadline;
    std::int32_t legState;
    Timing::Time airborneDeadline;
    std::shared_ptr<TWWeapon::WeaponRenderable> weaponItems[2];

    Setting::SettingHandle poseXOffset;
    Setting::SettingHandle poseYOffset;
    Setting::SettingHandle defaultTransDur;
    Setting::SettingHandle jumpStateDelay;
    Setting::SettingHandle jumpStateSpeedThresh;
    Setting::SettingHandle jumpSpeedMin;
    Setting::SettingHandle jumpSpeedMax;
    Setting::SettingHandle maxJumpAnimRate;
    Setting::SettingHandle barrierFadeRate;
    Setting::SettingHandle zapperMinAimDist;
};

}  // namespace TWPlayer
}  // namespace Project
