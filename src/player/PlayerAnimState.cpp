/*
 * Builds the player's drawn pose each step from two animation channels, an upper-body and a
 * lower-body one, each showing either a still table pose or a running skeleton animation. Its
 * phase-4 update works on the second pass: it chooses the leg state and each channel's source from
 * the action and weapon states. It merges them over the skeleton's default into a base pose,
 * layers on aiming, foregrip, head, barrier, grapple and ponytail adjustments, and blends any
 * running transitions from their snapshots. The applied pose built at the end is what phase 6 uses
 * to place the weapon items and the laser sight. Action-state, weapon-set and danger events start
 * transitions, swap slot items and raise the barrier level.
 */
#include "player/PlayerAnimState.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "foundation/container/Vector.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/animation/AnimationEvent.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/animation/SkeletonAnimation.h"
#include "graphics/animation/SkeletonAnimationInstance.h"
#include "graphics/texture/Sprite.h"
#include "object/Activator.h"
#include "object/ActivatorCollisionObject.h"
#include "player/AimPoseSet.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerActionStateEvent.h"
#include "player/PlayerAnimResources.h"
#include "player/PlayerAnimTriggerEvent.h"
#include "player/PlayerBodyPortion.h"
#include "player/PlayerControl.h"
#include "player/PlayerDangerEvent.h"
#include "player/PlayerForegrip.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerRenderable.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponSetEvent.h"
#include "player/PlayerWeaponState.h"
#include "player/WorldClock.h"
#include "weapon/LaserSightRenderable.h"
#include "weapon/Weapon.h"
#include "weapon/WeaponLaserSight.h"
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace TWPlayer {

namespace {

// Slot names for slot 0 and slot 1; they are also the node names looked up for those slots'
// positions.
const char* const weaponSlotNames[2] = {"weapon", "weaponBack"};

// Any other slot gives the empty name, which the callers take to mean there is no slot.
const char* weaponSlotName(std::int32_t slot) { return slot == 0 || slot == 1 ? weaponSlotNames[slot] : ""; }

// Table numbers of the poses and animations chosen by state.
enum : std::int32_t {
    // Each number must equal the position of its name in PlayerAnimResources' tables; for example,
    // holdZapSidePose 7 is "player/hold/zapSide" and standWeaponPose 30 is
    // "player/stand/weaponHold". The two animation numbers index the animation table, not the pose
    // table.
    standPose = 0,
    standSidePose = 1,
    holdPose = 2,
    throwPose = 3,
    holdZapPose = 4,
    holdSidePose = 5,
    throwSidePose = 6,
    holdZapSidePose = 7,
    activatePose = 8,
    activateSidePose = 9,
    standWeaponPose = 30,
    standWeaponSidePose = 31,
    switchEndPose = 32,
    switchEndSidePose = 33,
    exchangeWeaponPose = 34,
    pickUpWeaponPose = 35,
    grapplePose = 36,
    jumpAnimation = 8,
    jumpWeaponAnimation = 9
};

// Shorthand for currentPlayerPart; each call fetches the part again, so this object keeps no other
// part between calls.
template <typename Part>
std::shared_ptr<Part> part(std::shared_ptr<Part> (GlobalPlayerManager::*getter)() const) {
    return currentPlayerPart(getter);
}

}  // namespace

PlayerAnimState::PlayerAnimState()
    : firstUpdate(true),
      lastFacingLeft(false),
      lastZapping(false),
      barrierLevel(0.0f),
      legState(Standing),
      poseXOffset(Setting::findSetting("player.poseXOffset")),
      poseYOffset(Setting::findSetting("player.poseYOffset")),
      defaultTransDur(Setting::findSetting("player.anim.defaultTransDur")),
      jumpStateDelay(Setting::findSetting("player.anim.jumpStateDelay")),
      jumpStateSpeedThresh(Setting::findSetting("player.anim.jumpStateSpeedThresh")),
      jumpSpeedMin(Setting::findSetting("player.anim.jumpSpeedMin")),
      jumpSpeedMax(Setting::findSetting("player.anim.jumpSpeedMax")),
      maxJumpAnimRate(Setting::findSetting("player.anim.maxJumpAnimRate")),
      barrierFadeRate(Setting::findSetting("player.effect.barrierFadeRate")),
      zapperMinAimDist(Setting::findSetting("player.anim.zapperMinAimDist")) {
    // The pose scale is read only here, so later changes to that setting do not reach
    // poseTransform.
    poseTransform.setUniformGlobalScale(Setting::findSetting("player.poseScale").getDouble());
    renderable = std::make_shared<PlayerRenderable>();
    ownLaserSight = std::make_shared<TWRender::LaserSightRenderable>();
    // The skeleton may be empty; composeBasePose and buildAppliedPose then do nothing, and node
    // transforms come back as default transforms.
    skeleton = Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, "player/default");

    const Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    const Resource::ResourceMap* sprites = resources ? resources->getResourceMap(Resource::spriteType) : nullptr;
    if (sprites) {
        // Sprites under both prefixes become slot items under their child names. Because the first
        // one set wins, a name under "player/color" is kept over the same name under
        // "player/effect".
        for (const char* prefix : {"player/color", "player/effect"}) {
            Container::Vector<std::pair<std::string, std::shared_ptr<const Texture::Sprite>>> children;
            sprites->getChildResources<Texture::Sprite>(prefix, children);
            for (std::uint32_t i = 0; i < children.size(); ++i) {
                const std::string& slot = children.get(i).first;
                if (slotItems.contains(slot)) continue;
                // The slot item is given as a weak pointer, so the slot map does not own the
                // sprite.
                slotItems.set(slot, Animation::PoseSlotItemPointer(
                                        std::weak_ptr<const Animation::PoseSlotItem>(children.get(i).second)));
            }
        }
    }
    std::shared_ptr<const Resource::ResourcePathMap> stretch =
        Resource::findResourceAs<Resource::ResourcePathMap>(Resource::pathMapType, "player/stretchTargetMap");
    if (stretch) {
        for (auto it = stretch->begin(); it != stretch->end(); ++it) stretchTargets.set(it->first, it->second);
    }
    // The work poses are allocated once and overwritten each step; BasePose, CurrentPose and
    // OverridePose pick among them.
    for (std::shared_ptr<Animation::Pose>& pose : workPoses) pose = std::make_shared<Animation::Pose>("");
    appliedPose = std::make_shared<Animation::AppliedPose>();
    for (ChannelState& channel : channels) {
        channel.instance = std::make_shared<Animation::SkeletonAnimationInstance>("");
        channel.instance->setMergeDefaultPose(false);
        channel.instance->setUseAnimationDuration(true);
        // Each instance is attached with this object as its user, which the destructor undoes for
        // every channel.
        channel.instance->attachUser(this);
    }
    std::shared_ptr<const Resource::ResourcePathMap> avoid =
        Resource::findResourceAs<Resource::ResourcePathMap>(Resource::pathMapType, "player/avoidAngleMap");
    if (avoid) {
        for (auto it = avoid->begin(); it != avoid->end(); ++it) {
            std::istringstream in(it->second);
            Math::Angle angle;
            // An entry whose text does not read as an angle is skipped, leaving that node without
            // an avoid angle.
            if (Math::readAngle(in, angle)) applyOptions.avoidAngles.set(it->first, angle);
        }
    }
    preserveNodes = Resource::findResourceAs<Resource::ResourcePathArray>(Resource::pathArrayType,
                                                                         "player/weaponSwitchPreserveNodes");

    addObserver(std::make_shared<Event::MethodObserver<PlayerAnimState, PlayerActionStateEvent>>(
        this, &PlayerAnimState::onActionStateChanged));
    addObserver(std::make_shared<Event::MethodObserver<PlayerAnimState, PlayerWeaponSetEvent>>(
        this, &PlayerAnimState::onWeaponSet));
    addObserver(std::make_shared<Event::MethodObserver<PlayerAnimState, PlayerDangerEvent>>(
        this, &PlayerAnimState::onDanger));
}

PlayerAnimState::~PlayerAnimState() {
    for (ChannelState& channel : channels) channel.instance->detachUser(this);
}

void PlayerAnimState::addedToWorld(World::GameWorld& world) { world.addRenderable(renderable, false); }

void PlayerAnimState::updatePhase4(World::PhaseContext& context) {
    if (context.getPass() == 0) {
        // The first pass only schedules this object to run again; the pose is built on a later
        // pass, which is also when firstUpdate is cleared.
        context.scheduleRerun(getSelf().lock());
        return;
    }
    updatePose(context.getTime());
    firstUpdate = false;
}

void PlayerAnimState::onAnimationEvent(Animation::BaseAnimationInstance* instance,
                                       const Animation::AnimationEvent& event) {
    // The end-of-play markers are not forwarded; any other named event is raised as a trigger
    // event that carries the index of the channel whose instance sent it.
    if (event.name == "finished" || event.name == "loopFinished") return;
    for (std::int32_t c = 0; c < 2; ++c) {
        if (channels[c].instance.get() != instance) continue;
        Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
        if (events) events->dispatchEvent(std::make_shared<PlayerAnimTriggerEvent>(c, event.name, event.data));
        return;
    }
}

// --- The step -------------------------------------------------------------

void PlayerAnimState::updatePose(const Timing::Time& dt) {
    // The deadline ends a custom animation even if its instance never reports finishing, as with a
    // looping animation.
    if (actionState() == PlayerState::CustomAnimation && worldTimeNow() >= customDeadline) endCustomAnimation();
    // Taken before this step's choices can start new transitions. While the upper body is
    // blending, the arm aim and the foregrip are applied before the blend so the blend carries
    // them; otherwise they are applied afterwards, on the blended pose.
    const bool upperInTransition = isInTransition(UpperChannel);
    std::shared_ptr<PlayerState> state = part(&GlobalPlayerManager::getPlayerState);
    const bool aimingInTransition = upperInTransition && state && state->isAiming();

    updateLegState();
    chooseLowerBody();
    chooseUpperBody();
    composeBasePose();
    if (aimingInTransition) {
        computeArmAim(BasePose);
        applyArmAim();
    }
    if (upperInTransition) applyForegrip(BasePose);
    trackHead(dt);
    updateBarrier(dt);
    applyGrapplePelvis();
    blendTransitions();
    if (!aimingInTransition) {
        computeArmAim(CurrentPose);
        applyArmAim();
    }
    if (!upperInTransition) applyForegrip(CurrentPose);
    applyPistolGrip();
    updatePonytail(dt);
    buildAppliedPose();
    advanceAnimations(dt);

    // Kept for the next step: a change of facing between steps is passed to the arm aim and the
    // head tracker, and lastZapping lets chooseUpperBody see a zap that has just ended.
    lastFacingLeft = isFacingLeft();
    std::shared_ptr<PlayerWeaponState> weapons = part(&GlobalPlayerManager::getPlayerWeaponState);
    lastZapping = weapons && weapons->isZapRunning();
}

bool PlayerAnimState::isFacingLeft() const {
    // While grappling, the facing stays frozen at its last value.
    if (actionState() == PlayerState::Grappling) return lastFacingLeft;
    std::shared_ptr<PlayerControl> control = part(&GlobalPlayerManager::getPlayerControl);
    return control && control->isFacingLeft();
}

void PlayerAnimState::updateLegState() {
    std::shared_ptr<PlayerPhysicsObject> physics = part(&GlobalPlayerManager::getPlayerPhysicsObject);
    const Timing::Time now = worldTimeNow();
    const double vy = bodyVelocity().y();
    bool grounded = false;
    // On the ground, the airborne deadline is pushed jumpStateDelay ahead. After leaving the
    // ground the legs stay grounded until that deadline passes or the vertical speed reaches
    // jumpStateSpeedThresh, so a short, slow hop off a bump keeps the walking legs.
    if (physics && physics->isOnGround()) {
        airborneDeadline = now + Timing::Time(jumpStateDelay.getInt());
        grounded = true;
    } else if (now > airborneDeadline || std::fabs(vy) >= jumpStateSpeedThresh.getDouble()) {
        // Cleared; while the deadline lies in the past, the legs stay airborne until the ground is
        // touched again.
        airborneDeadline = Timing::Time();
    } else {
        grounded = true;
    }

    std::int32_t next = Airborne;
    if (grounded) {
        std::shared_ptr<PlayerControl> control = part(&GlobalPlayerManager::getPlayerControl);
        const double move = control ? control->getWalk() : 0.0;
        const bool facingLeft = isFacingLeft();
        // A walk input of 0 stands, one of magnitude 1 or more runs, and anything in between
        // walks. Forward means the input points the way the player faces; for example, -0.5 while
        // facing left is walking forward.
        if (move == 0.0) {
            next = Standing;
        } else {
            const bool forward = facingLeft ? move < 0.0 : move > 0.0;
            if (std::fabs(move) >= 1.0) {
                next = forward ? RunningForward : RunningBackward;
            } else {
                next = forward ? WalkingForward : WalkingBackward;
            }
        }
    }
    if (next == legState) return;
    legState = next;
    // The leg state still changes while grappling, but no transition starts, because the lower
    // channel then shows the grapple pose.
    if (actionState() == PlayerState::Grappling) return;
    // A change into the air with a vertical speed of zero or below uses the fall transition
    // length; every other leg change uses the default length.
    const bool falling = legState == Airborne && vy <= 0.0;
    startTransition(LowerChannel,
                    falling ? durationSetting("player.anim.fallToJumpTransDur") : Timing::Time(defaultTransDur.getInt()),
                    false);
}

void PlayerAnimState::chooseLowerBody() {
    const std::int32_t state = actionState();
    if (state == PlayerState::Grappling) {
        setChannelTablePose(LowerChannel, grapplePose);
        return;
    }
    // A custom animation keeps the lower channel only when it was started with lower set;
    // otherwise the legs are still chosen as usual.
    if (state == PlayerState::CustomAnimation && channels[LowerChannel].custom) return;
    const bool weapon = hasActiveWeapon();
    const bool side = eitherFacingSide();
    std::shared_ptr<PlayerAnimResources> tables = part(&GlobalPlayerManager::getPlayerAnimResources);
    if (!tables) return;
    std::int32_t animation = -1;
    switch (legState) {
        case Standing:
            setChannelTablePose(LowerChannel, side ? (weapon ? standWeaponSidePose : standSidePose)
                                                   : (weapon ? standWeaponPose : standPose));
            return;
        // In each pair, the even number is the gait without a weapon and the odd number the gait
        // with one, as in the animation table.
        case RunningForward: animation = weapon ? 1 : 0; break;
        case RunningBackward: animation = weapon ? 3 : 2; break;
        case WalkingForward: animation = weapon ? 5 : 4; break;
        case WalkingBackward: animation = weapon ? 7 : 6; break;
        default: animation = weapon ? jumpWeaponAnimation : jumpAnimation; break;
    }
    const bool changed = setChannelAnimation(LowerChannel, tables->getAnimationEntry(animation));
    // Only on the step the jump animation is newly set does it start at the point matching the
    // current vertical speed instead of at its beginning; advanceAnimations moves it on from
    // there.
    if (changed && legState == Airborne) channels[LowerChannel].instance->setTimeFraction(jumpFraction(bodyVelocity().y()));
}

void PlayerAnimState::chooseUpperBody() {
    const std::int32_t state = actionState();
    if (state == PlayerState::AimingWeapon || state == PlayerState::AimingZapper) {
        std::shared_ptr<PlayerControl> control = part(&GlobalPlayerManager::getPlayerControl);
        // The aim vector is updated only while aiming; in other states the last one is kept.
        if (control) aimVector = control->getLookPosition() - bodyPosition();
    }
    const bool side = eitherFacingSide();
    std::shared_ptr<PlayerWeaponState> weapons = part(&GlobalPlayerManager::getPlayerWeaponState);
    const bool zapping = weapons && weapons->isZapRunning();
    switch (state) {
        case PlayerState::Holding:
            if (zapping) {
                setChannelTablePose(UpperChannel, side ? holdZapSidePose : holdZapPose);
            } else {
                // A zap that ended since the last step blends the arms back over
                // endZapHoldTransDur.
                if (lastZapping) startTransition(UpperChannel, durationSetting("player.anim.endZapHoldTransDur"), false);
                setChannelTablePose(UpperChannel, side ? holdSidePose : holdPose);
            }
            break;
        case PlayerState::Throwing: setChannelTablePose(UpperChannel, side ? throwSidePose : throwPose); break;
        case PlayerState::Activating: setChannelTablePose(UpperChannel, side ? activateSidePose : activatePose); break;
        // An aim pose that is a blend is a new object every step, so setChannelPose counts it as a
        // change each time and resets the instance.
        case PlayerState::AimingWeapon: setChannelPose(UpperChannel, makeWeaponAimPose(aimVector)); break;
        case PlayerState::AimingZapper:
        case PlayerState::Zapping:
            setChannelPose(UpperChannel, makeZapperAimPose(aimVector, state == PlayerState::Zapping));
            break;
        case PlayerState::SwitchingWeapon:
            setChannelTablePose(UpperChannel, side ? switchEndSidePose : switchEndPose);
            break;
        case PlayerState::TakingWeapon:
            setChannelTablePose(UpperChannel, hasActiveWeapon() ? exchangeWeaponPose : pickUpWeaponPose);
            break;
        // Nothing is chosen: a channel that the custom animation claimed keeps playing it, and one
        // it did not claim keeps its last source.
        case PlayerState::CustomAnimation: break;
        // Normal and every unlisted state empty the upper channel, so composition and info fall
        // back to the lower channel's source.
        default: clearChannel(UpperChannel); break;
    }
}

bool PlayerAnimState::setChannelPose(std::int32_t channel, const PlayerPoseEntry& entry) {
    ChannelState& c = channels[channel];
    // No change when the same pose is already shown with no animation; false tells the caller that
    // nothing was reset.
    if (entry.getPose() == c.poseEntry.getPose() && !c.animEntry.getAnimation()) return false;
    c.poseEntry = entry;
    c.animEntry.setAnimation(std::shared_ptr<const Animation::SkeletonAnimation>());
    c.instance->clearAnimation();
    c.instance->rewind();
    return true;
}

bool PlayerAnimState::setChannelTablePose(std::int32_t channel, std::int32_t number) {
    std::shared_ptr<PlayerAnimResources> tables = part(&GlobalPlayerManager::getPlayerAnimResources);
    return setChannelPose(channel, tables ? tables->getPoseEntry(number) : PlayerPoseEntry());
}

bool PlayerAnimState::setChannelAnimation(std::int32_t channel, const PlayerAnimEntry& entry) {
    ChannelState& c = channels[channel];
    // The same test as setChannelPose, seen from the animation side: an unchanged animation with
    // no pose set keeps playing from where it is.
    if (entry.getAnimation() == c.animEntry.getAnimation() && !c.poseEntry.getPose()) return false;
    c.instance->setAnimation(entry.getAnimation());
    // Looping animations loop; any other plays once, so its instance can finish and so end a
    // custom animation.
    if (entry.getAnimation() && entry.getAnimation()->isLooping()) {
        c.instance->setLooping();
    } else {
        c.instance->setLoopCount(1);
    }
    c.animEntry = entry;
    c.poseEntry.setPose(std::shared_ptr<const Animation::Pose>());
    return true;
}

void PlayerAnimState::clearChannel(std::int32_t channel) {
    ChannelState& c = channels[channel];
    c.poseEntry.setPose(std::shared_ptr<const Animation::Pose>());
    c.animEntry.setAnimation(std::shared_ptr<const Animation::SkeletonAnimation>());
    c.instance->clearAnimation();
    c.instance->rewind();
}

const Animation::Pose* PlayerAnimState::getChannelSource(std::int32_t channel) const {
    if (channel != UpperChannel && channel != LowerChannel) return nullptr;
    const ChannelState& c = channels[channel];
    // When the channel has an animation that its instance still holds, the sampled pose is the
    // source; otherwise the still pose, which may be null.
    if (c.animEntry.getAnimation() && c.instance->getSkeletonAnimation().lock()) return &c.instance->getSampledPose();
    return c.poseEntry.getPose().get();
}

const PlayerAnimInfo* PlayerAnimState::getChannelInfo(std::int32_t channel) const {
    // The info follows the same choice as the source, so it always describes what the channel
    // shows; it is null when the channel shows nothing.
    if (!getChannelSource(channel)) return nullptr;
    const ChannelState& c = channels[channel];
    if (c.animEntry.getAnimation() && c.instance->getSkeletonAnimation().lock()) return &c.animEntry.getInfo();
    return &c.poseEntry.getInfo();
}

const PlayerAnimInfo* PlayerAnimState::getCurrentInfo() const {
    const PlayerAnimInfo* upper = getChannelInfo(UpperChannel);
    // The upper body's info takes precedence; the lower body's counts only while the upper channel
    // shows nothing.
    return upper ? upper : getChannelInfo(LowerChannel);
}

bool PlayerAnimState::eitherFacingSide() const {
    // The player is in side view if either channel's info says so; for example, a side leg pose
    // turns the arm poses chosen afterwards to their side forms too.
    for (std::int32_t c = 0; c < 2; ++c) {
        const PlayerAnimInfo* info = getChannelInfo(c);
        if (info && info->facingSide) return true;
    }
    return false;
}

bool PlayerAnimState::hasActiveWeapon() const {
    std::shared_ptr<PlayerWeaponState> weapons = part(&GlobalPlayerManager::getPlayerWeaponState);
    return weapons && weapons->getActiveWeapon();
}

// --- Transitions ------------------------------------------------------------

bool PlayerAnimState::isInTransition(std::int32_t channel) const {
    // A channel is in transition exactly while it holds a snapshot.
    return (channel == UpperChannel || channel == LowerChannel) && channels[channel].snapshot;
}

void PlayerAnimState::startTransition(std::int32_t channel, const Timing::Time& duration, bool usePortion) {
    ChannelState& c = channels[channel];
    // The snapshot takes from the current work pose, which is the last pose built, only the nodes
    // the blend will touch. Those are the nodes the channel's source drives at this moment, or,
    // with usePortion or with no source, the nodes of the channel's body portion.
    c.snapshot = std::make_shared<Animation::Pose>("");
    const Animation::Pose& current = *workPoses[CurrentPose];
    const Animation::Pose* source = getChannelSource(channel);
    if (source && !usePortion) {
        for (Iterator::Iterator<std::string> names = source->getNodeNames(); names.hasNext();)
            c.snapshot->copyNodeFrom(current, names.next());
    } else {
        for (const std::string& name : getBodyPortionNodes(channel)) c.snapshot->copyNodeFrom(current, name);
    }
    c.transitionStart = worldTimeNow();
    c.transitionDuration = duration;
}

void PlayerAnimState::startWeaponConfiscateTransition() {
    startTransition(LowerChannel, durationSetting("player.anim.weaponConfiscateTransDur"), false);
}

void PlayerAnimState::blendTransitions() {
    const bool facingLeft = isFacingLeft();
    for (ChannelState& c : channels) {
        if (!c.snapshot) continue;
        // A transition of no length (a missing setting, say) is already over.
        if (c.transitionDuration.getMilliseconds() <= 0) {
            c.snapshot.reset();
            continue;
        }
        // Progress is the share of the transition that has passed; for example, 50 ms into a 200
        // ms transition gives 0.25. At 1 or more the snapshot is dropped.
        const double progress = (worldTimeNow() - c.transitionStart).getSeconds() / c.transitionDuration.getSeconds();
        if (progress >= 1.0) {
            c.snapshot.reset();
            continue;
        }
        Animation::NodeProperties* root = c.snapshot->findNode(Animation::Skeleton::rootName());
        // The snapshot's root keeps the facing it had when taken; matching the sign of its x scale
        // to the current facing stops a turn during a transition from blending in a mirrored body.
        if (root) {
            const double scaleX = root->transform.getGlobalScaleX();
            if ((scaleX >= 0.0 && facingLeft) || (scaleX < 0.0 && !facingLeft))
                root->transform.multiplyGlobalScale(Math::Vector2(-1.0, 1.0));
        }
        // applyOptions is shared with makeAimPose, so its mode is set again before every blend.
        applyOptions.mode = Animation::PoseBlendOptions::firstOnly;
        Animation::Pose& current = *workPoses[CurrentPose];
        // std::max keeps the factor from going negative should the clock read earlier than the
        // transition's start.
        blendPoses(*c.snapshot, current, std::max(0.0, progress), current,
                   skeleton ? &skeleton->getDefaultPose() : nullptr, applyOptions);
    }
}

// Maps vertical speed onto the jump animation. Rising speeds fill the first half, from 0 at
// jumpSpeedMax or above to 0.5 at rest; falling speeds fill the second half, from 0.5 at rest to 1
// at jumpSpeedMin or below. With jumpSpeedMax 10, vy 5 gives 0.25; with jumpSpeedMin -10, vy -5
// gives 0.75. A positive jumpSpeedMin keeps every fall at 0.5.
double PlayerAnimState::jumpFraction(double vy) const {
    // A zero speed range means any speed reaches the end of its half.
    if (vy >= 0.0) {
        const double top = jumpSpeedMax.getDouble();
        if (top == 0.0) return vy > 0.0 ? 0.0 : 0.5;
        return std::min(0.5, std::max(0.0, 0.5 - vy / top * 0.5));
    }
    const double bottom = jumpSpeedMin.getDouble();
    if (bottom == 0.0) return 1.0;
    return std::min(1.0, std::max(0.5, vy / bottom * 0.5 + 0.5));
}

void PlayerAnimState::advanceAnimations(const Timing::Time& dt) {
    for (std::int32_t i = 0; i < 2; ++i) {
        // The airborne lower channel does not advance with time; its position is driven by the
        // vertical speed further down.
        if (i == LowerChannel && legState == Airborne) continue;
        ChannelState& c = channels[i];
        if (!c.instance->getSkeletonAnimation().lock()) continue;
        const bool wasFinished = c.instance->isFinished();
        // animSpeed scales the step, so 0.5 plays at half speed; it is the animation entry's info,
        // 1 unless the text says otherwise.
        c.instance->update(dt * c.animEntry.getInfo().animSpeed);
        // Finishing during this step, having not finished before it, ends a running custom
        // animation; in any other state endCustomAnimation returns at once.
        if (!wasFinished && c.instance->isFinished()) endCustomAnimation();
    }
    if (legState != Airborne) return;
    Animation::SkeletonAnimationInstance& lower = *channels[LowerChannel].instance;
    if (!lower.getSkeletonAnimation().lock()) return;
    const double target = jumpFraction(bodyVelocity().y());
    const double current = lower.getProgress();
    const double step = maxJumpAnimRate.getDouble() * dt.getSeconds();
    double next = target;
    // The frame moves toward the speed's fraction by at most maxJumpAnimRate per second; for
    // example, a rate of 2 with a 0.016 s step moves at most 0.032 of the animation.
    if (std::fabs(target - current) > step) next = current + (target > current ? step : -step);
    lower.setTimeFraction(next);
}

bool PlayerAnimState::playCustomAnimation(const PlayerAnimEntry& entry, bool upper, bool lower,
                                          const Timing::Time& inTransition, const Timing::Time& outTransition) {
    // Refused when there is no animation or the action state does not allow one; no channel
    // changes then.
    if (!entry.getAnimation()) return false;
    std::shared_ptr<PlayerState> state = part(&GlobalPlayerManager::getPlayerState);
    if (!state || !state->canPlayCustomAnimation()) return false;
    const bool flags[2] = {upper, lower};
    for (std::int32_t i = 0; i < 2; ++i) {
        // The flag is written on both channels, which clears one left over from an earlier custom
        // animation.
        channels[i].custom = flags[i];
        if (!flags[i]) continue;
        setChannelAnimation(i, entry);
        // With usePortion, the snapshot takes the channel's body-portion nodes rather than those
        // of its old source.
        if (inTransition.getMilliseconds() > 0) startTransition(i, inTransition, true);
    }
    // Kept for endCustomAnimation to use.
    endTransition = outTransition;
    const double speed = entry.getInfo().animSpeed;
    const Timing::Time length = entry.getAnimation()->getNaturalDuration();
    // The deadline is the natural length divided by the speed; for example, 2 s at animSpeed 2
    // ends after 1 s. A speed of 0 or less uses the natural length.
    customDeadline = worldTimeNow() + (speed > 0.0 ? length / speed : length);
    // Set after the channels, which the CustomAnimation branches of chooseLowerBody and
    // chooseUpperBody then leave as they are.
    state->setActionState(PlayerState::CustomAnimation);
    return true;
}

void PlayerAnimState::endCustomAnimation() {
    // Called both at the deadline and when an instance finishes; outside CustomAnimation it does
    // nothing.
    if (actionState() != PlayerState::CustomAnimation) return;
    std::shared_ptr<PlayerState> state = part(&GlobalPlayerManager::getPlayerState);
    if (!state) return;
    state->endCustomAnimation();
    if (endTransition.getMilliseconds() <= 0) return;
    for (std::int32_t i = 0; i < 2; ++i) {
        // Only the channels the custom animation claimed blend out, over their body portions.
        if (channels[i].custom) startTransition(i, endTransition, true);
    }
}

void PlayerAnimState::onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event) {
    const std::int32_t previous = event->getOldState();
    const std::int32_t next = event->getNewState();
    // Leaving SwitchingWeapon, for any state, blends the upper body over its portion and drops the
    // nodes preserved when the switch began.
    if (previous == PlayerState::SwitchingWeapon) {
        startTransition(UpperChannel, durationSetting("player.anim.weaponSwitchTransDur"), true);
        workPoses[OverridePose]->clearNodes();
        return;
    }
    // Leaving a custom animation starts nothing here; endCustomAnimation starts its out
    // transitions itself.
    if (previous == PlayerState::CustomAnimation) return;
    if (next == PlayerState::Normal) {
        switch (previous) {
            case PlayerState::AimingWeapon:
                startTransition(UpperChannel, durationSetting("player.anim.endWeaponAimTransDur"), false);
                break;
            case PlayerState::AimingZapper:
                startTransition(UpperChannel, durationSetting("player.anim.endZapperAimTransDur"), false);
                break;
            case PlayerState::Grappling:
                startTransition(LowerChannel, durationSetting("player.anim.grappleEndTransDur"), false);
                break;
            case PlayerState::TakingWeapon:
                startTransition(UpperChannel, durationSetting("player.anim.pickupWeaponTransDur"), false);
                break;
            default:
                startTransition(UpperChannel, durationSetting("player.anim.defaultStateResetTransDur"), false);
                break;
        }
        return;
    }
    switch (next) {
        case PlayerState::Holding:
        case PlayerState::AimingWeapon:
        case PlayerState::AimingZapper:
            // Holding and both aims begin over the default transition length.
            startTransition(UpperChannel, Timing::Time(defaultTransDur.getInt()), false);
            break;
        case PlayerState::Throwing:
            startTransition(UpperChannel, durationSetting("player.anim.beginThrowTransDur"), false);
            break;
        case PlayerState::Activating:
            startTransition(UpperChannel, durationSetting("player.anim.beginActivateTransDur"), false);
            break;
        case PlayerState::Grappling:
            startTransition(LowerChannel, durationSetting("player.anim.grappleStartTransDur"), false);
            break;
        case PlayerState::SwitchingWeapon: {
            std::shared_ptr<PlayerWeaponState> weapons = part(&GlobalPlayerManager::getPlayerWeaponState);
            // With two weapons, the listed nodes are frozen at their current values in the
            // override pose, which composeBasePose merges over both channels until the switch
            // ends.
            if (preserveNodes && weapons && weapons->getActiveWeapon() && weapons->getSecondWeapon()) {
                for (std::uint32_t i = 0; i < preserveNodes->size(); ++i)
                    workPoses[OverridePose]->copyNodeFrom(*workPoses[CurrentPose], preserveNodes->get(i));
            }
            startTransition(UpperChannel, durationSetting("player.anim.weaponSwitchTransDur"), false);
            break;
        }
        case PlayerState::TakingWeapon:
            startTransition(UpperChannel, durationSetting("player.anim.pickupWeaponTransDur"), false);
            break;
        default: break;
    }
}

// --- Composition --------------------------------------------------------------

void PlayerAnimState::composeBasePose() {
    if (!skeleton) return;
    Animation::Pose& base = *workPoses[BasePose];
    // Each step starts from the skeleton's default pose, so any node that no source sets shows its
    // rest value.
    base = skeleton->getDefaultPose();
    const Animation::Pose* upper = getChannelSource(UpperChannel);
    const Animation::Pose* lower = getChannelSource(LowerChannel);
    // Lower merges after upper, and the override pose goes over both; when both channels have a
    // source, each is then applied again over its own body portion, lower first and upper last.
    if (upper) base.mergeFrom(*upper);
    if (lower) base.mergeFrom(*lower);
    base.mergeFrom(*workPoses[OverridePose]);
    if (upper && lower) {
        applyBodyPortion(*lower, base, LowerBody);
        applyBodyPortion(*upper, base, UpperBody);
    }
    Animation::NodeProperties* root = base.findNode(Animation::Skeleton::rootName());
    if (root) {
        // The root gets the pose scale and the facing mirror; its translation is set, not added,
        // so any root movement from the sources is replaced by the poseXOffset/poseYOffset
        // settings.
        root->transform.composeInPlace(poseTransform);
        if (isFacingLeft()) root->transform.multiplyGlobalScale(Math::Vector2(-1.0, 1.0));
        root->transform.setTranslation(Math::Vector2(poseXOffset.getDouble(), poseYOffset.getDouble()));
    }
    *workPoses[CurrentPose] = base;
}

void PlayerAnimState::computeArmAim(std::int32_t pose) {
    std::shared_ptr<PlayerControl> control = part(&GlobalPlayerManager::getPlayerControl);
    // A facing change since the last step is passed on, so that the aim can react to the turn.
    armAim.compute(*this, pose, actionState(), isFacingLeft() != lastFacingLeft, control.get(), bodyPosition());
}

void PlayerAnimState::applyArmAim() { armAim.apply(*this, *workPoses[CurrentPose], actionState()); }

void PlayerAnimState::applyForegrip(std::int32_t pose) {
    PlayerForegrip::apply(*this, pose, *workPoses[CurrentPose], hasActiveWeapon());
}

void PlayerAnimState::trackHead(const Timing::Time& dt) {
    headTracker.track(*this, *workPoses[CurrentPose], isFacingLeft() != lastFacingLeft, facingSign(), dt);
}

bool PlayerAnimState::isHeadTracking() const {
    const PlayerAnimInfo* info = getCurrentInfo();
    return info && info->headTrack;
}

Math::Vector2 PlayerAnimState::getLookTarget() const {
    std::shared_ptr<PlayerWeaponState> weapons = part(&GlobalPlayerManager::getPlayerWeaponState);
    std::shared_ptr<TWWeapon::Weapon> weapon = weapons ? weapons->getActiveWeapon() : nullptr;
    // The look target is, in order of priority, the weapon's own target, then, while Normal or
    // Activating, the center of the activator in reach, then the control's look point; without a
    // control it is the body's position.
    if (weapon && weapon->hasLookTarget()) return weapon->getLookTarget();
    std::shared_ptr<PlayerControl> control = part(&GlobalPlayerManager::getPlayerControl);
    if (!control) return bodyPosition();
    // The player glances at what the activate key would work.
    const std::int32_t state = actionState();
    if (state == PlayerState::Normal || state == PlayerState::Activating) {
        std::shared_ptr<TWObject::Activator> activator = control->getActivationTarget();
        std::shared_ptr<TWObject::ActivatorCollisionObject> area =
            activator ? activator->getCollisionObject() : nullptr;
        std::shared_ptr<const Spatial::SpatialObject2D> shape = area ? area->getFirstShape() : nullptr;
        if (shape) return shape->getCenter();
    }
    return control->getLookPosition();
}

void PlayerAnimState::updateBarrier(const Timing::Time& dt) {
    Animation::NodeProperties* node = workPoses[CurrentPose]->findNode("barrier");
    if (node) {
        // The barrier node shows only while the level is above 0, with its alpha scaled by the
        // level.
        if (barrierLevel > 0.0f) {
            node->enabled = true;
            node->scaleColorAlpha(barrierLevel);
        } else {
            node->enabled = false;
        }
    }
    // The fade comes after drawing, so a level raised by an event is shown before it fades; for
    // example, a barrierFadeRate of 2 takes a full barrier to 0 in half a second.
    barrierLevel = std::max(0.0f, barrierLevel - dt.getSecondsFloat() * barrierFadeRate.getFloat());
}

void PlayerAnimState::onDanger(const std::shared_ptr<const PlayerDangerEvent>& event) {
    // Danger adds to the level, which is clamped to [0, 1]; a negative danger level lowers it.
    barrierLevel = std::min(1.0f, std::max(0.0f, barrierLevel + event->getDangerLevel()));
}

void PlayerAnimState::applyGrapplePelvis() {
    if (actionState() != PlayerState::Grappling) return;
    Animation::NodeProperties* pelvis = workPoses[CurrentPose]->findNode("pelvis");
    if (!pelvis) return;
    // Turns the pelvis so that its direction, taken as its rotation plus 90 degrees, points along
    // the body's velocity, mirrored when facing left.
    Math::Angle direction(bodyVelocity());
    if (isFacingLeft()) direction = direction.mirroredHorizontally();
    const Math::Angle from = pelvis->transform.getRotation() + Math::AngleDelta::fromDegrees(90.0);
    pelvis->transform.rotate(Math::AngleDelta(from.sweepTo(direction)));
}

void PlayerAnimState::applyPistolGrip() {
    if (!hasActiveWeapon()) return;
    Animation::NodeProperties* wrist = workPoses[CurrentPose]->findNode("wristR");
    // Only the slot name changes; the wrist keeps its transform.
    if (wrist) wrist->slot = "wristPistolGrip";
}

void PlayerAnimState::updatePonytail(const Timing::Time& dt) {
    // firstUpdate is true only for the first pose built, so the ponytail can tell its first step.
    ponytail.update(*this, *workPoses[CurrentPose], bodyPosition(), facingSign(), firstUpdate, dt);
}

void PlayerAnimState::buildAppliedPose() {
    if (!skeleton) return;
    // Cleared first, so that no node from an earlier step remains.
    appliedPose->clearNodes();
    Animation::AppliedPose::build(*workPoses[CurrentPose], *skeleton, *appliedPose);
}

PlayerPoseEntry PlayerAnimState::makeZapperAimPose(const Math::Vector2& aim, bool zapping) {
    AimPoseSet set = AimPoseSet::zapper(zapping, eitherFacingSide());
    set.minAimDistance = zapperMinAimDist.getDouble();
    return makeAimPose(aim, set);
}

PlayerPoseEntry PlayerAnimState::makeWeaponAimPose(const Math::Vector2& aim) {
    AimPoseSet set = AimPoseSet::weapon(eitherFacingSide());
    set.minAimDistance = zapperMinAimDist.getDouble();
    return makeAimPose(aim, set);
}

PlayerPoseEntry PlayerAnimState::makeAimPose(const Math::Vector2& aim, const AimPoseSet& set) {
    std::shared_ptr<PlayerAnimResources> tables = part(&GlobalPlayerManager::getPlayerAnimResources);
    // Without the tables there is nothing to choose from.
    if (!tables) return PlayerPoseEntry();
    const AimPoseChoice choice = chooseAimPose(aim, set);
    // A single table pose when the aim falls exactly on one pose of the set; otherwise its two
    // neighbors are blended by choice.factor.
    if (choice.second == AimPoseSet::noPose) return tables->getPoseEntry(choice.first);
    const PlayerPoseEntry first = tables->getPoseEntry(choice.first);
    const PlayerPoseEntry second = tables->getPoseEntry(choice.second);
    std::shared_ptr<Animation::Pose> blended = std::make_shared<Animation::Pose>("");
    // If either neighbor's resource is missing, the entry holds an empty new pose with default
    // info, not a null one.
    if (first.getPose() && second.getPose()) {
        applyOptions.mode = Animation::PoseBlendOptions::blendBoth;
        blendPoses(*first.getPose(), *second.getPose(), choice.factor, *blended,
                   skeleton ? &skeleton->getDefaultPose() : nullptr, applyOptions);
        // The blend takes the first pose's data text, so its info (pivots, head tracking, side
        // view) carries over.
        blended->setData(first.getPose()->getData());
    }
    PlayerPoseEntry entry;
    entry.setPose(blended);
    return entry;
}

// --- Node queries -------------------------------------------------------------

std::shared_ptr<Animation::Pose> PlayerAnimState::getWorkPose(std::int32_t pose) const {
    // Only 0 to 2 are work poses; any other number gives an empty pointer, and so a default
    // transform.
    if (pose < 0 || pose > 2) return std::shared_ptr<Animation::Pose>();
    return workPoses[pose];
}

Math::Transform2D PlayerAnimState::getNodeTransform(std::int32_t pose, const std::string& node,
                                                    const std::string& ancestor) const {
    std::shared_ptr<Animation::Pose> work = getWorkPose(pose);
    if (!work || !skeleton) return Math::Transform2D();
    return Animation::AppliedPose::computeNodeTransform(*work, *skeleton, node, ancestor);
}

Math::Vector2 PlayerAnimState::getNodePosition(std::int32_t pose, const std::string& node) const {
    return getNodeTransform(pose, node, std::string()).getTranslation();
}

Math::Vector2 PlayerAnimState::getNodeWorldPosition(std::int32_t pose, const std::string& node) const {
    // The node's pose-frame position is simply added to the body's position.
    return bodyPosition() + getNodePosition(pose, node);
}

Math::Vector2 PlayerAnimState::getZapperPosition(std::int32_t pose) const { return getNodePosition(pose, "zapper"); }

Math::Angle PlayerAnimState::getZapperNodeAngle(std::int32_t pose) const {
    return getNodeTransform(pose, "zapper", std::string()).getRotation();
}

Math::Angle PlayerAnimState::getZapperAngle(std::int32_t pose) const {
    const Math::Angle angle = getZapperNodeAngle(pose);
    // Node angles are measured in the pose, which is mirrored when facing left; mirroring back
    // undoes that flip.
    return isFacingLeft() ? angle.mirroredHorizontally() : angle;
}

std::string PlayerAnimState::getZapperPivotName() const {
    const PlayerAnimInfo* info = getCurrentInfo();
    // Empty when there is no current info, in which case it names no node.
    return info ? info->zapperPivot : std::string();
}

Math::Vector2 PlayerAnimState::getZapperPivotPosition(std::int32_t pose) const {
    return getNodePosition(pose, getZapperPivotName());
}

Math::Vector2 PlayerAnimState::getZapperPivotToZapper(std::int32_t pose) const {
    return getZapperPosition(pose) - getZapperPivotPosition(pose);
}

Math::Vector2 PlayerAnimState::getWeaponNodePosition(std::int32_t pose) const {
    return getNodePosition(pose, "weapon");
}

Math::Angle PlayerAnimState::getWeaponNodeAngle(std::int32_t pose) const {
    return getNodeTransform(pose, "weapon", std::string()).getRotation();
}

Math::Angle PlayerAnimState::getWeaponAngle(std::int32_t pose) const {
    const Math::Angle angle = getWeaponNodeAngle(pose);
    return isFacingLeft() ? angle.mirroredHorizontally() : angle;
}

std::string PlayerAnimState::getWeaponPivotName() const {
    const PlayerAnimInfo* info = getCurrentInfo();
    return info ? info->weaponPivot : std::string();
}

Math::Vector2 PlayerAnimState::getWeaponPivotPosition(std::int32_t pose) const {
    return getNodePosition(pose, getWeaponPivotName());
}

Math::Vector2 PlayerAnimState::getWeaponPivotToWeapon(std::int32_t pose) const {
    return getWeaponNodePosition(pose) - getWeaponPivotPosition(pose);
}

namespace {

// A point of the weapon's own frame (pose units) in the pose frame.
Math::Vector2 weaponOffset(const Math::Vector2& point, const Math::Transform2D& poseTransform,
                           const Math::Angle& nodeAngle, double facing) {
    // The point is scaled by poseTransform and turned by the node's angle, then its x is
    // multiplied by the facing sign.
    Math::Vector2 offset = poseTransform.applyToVector(point).rotated(Math::AngleDelta(nodeAngle));
    offset.setX(offset.x() * facing);
    return offset;
}

}  // namespace

Math::Vector2 PlayerAnimState::getWeaponPointOffset(std::int32_t pose) const {
    std::shared_ptr<PlayerWeaponState> weapons = part(&GlobalPlayerManager::getPlayerWeaponState);
    std::shared_ptr<TWWeapon::Weapon> weapon = weapons ? weapons->getActiveWeapon() : nullptr;
    if (!weapon) return Math::Vector2();
    return weaponOffset(weapon->getBarrelOffset(), poseTransform, getWeaponNodeAngle(pose), facingSign());
}

Math::Vector2 PlayerAnimState::getWeaponPointPosition(std::int32_t pose) const {
    return getWeaponNodePosition(pose) + getWeaponPointOffset(pose);
}

Math::Vector2 PlayerAnimState::getForegripOffset(std::int32_t pose) const {
    std::shared_ptr<PlayerWeaponState> weapons = part(&GlobalPlayerManager::getPlayerWeaponState);
    std::shared_ptr<TWWeapon::Weapon> weapon = weapons ? weapons->getActiveWeapon() : nullptr;
    if (!weapon) return Math::Vector2();
    return weaponOffset(weapon->getForegripOffset(), poseTransform, getWeaponNodeAngle(pose), facingSign());
}

Math::Vector2 PlayerAnimState::getForegripPosition(std::int32_t pose) const {
    return getWeaponNodePosition(pose) + getForegripOffset(pose);
}

Math::Vector2 PlayerAnimState::getWeaponSlotPosition(std::int32_t slot, std::int32_t pose) const {
    const std::string name = weaponSlotName(slot);
    // Outside slots 0 and 1, the body position is returned.
    if (name.empty()) return bodyPosition();
    return getNodeWorldPosition(pose, name);
}

// --- Slot items -----------------------------------------------------------------

void PlayerAnimState::onWeaponSet(const std::shared_ptr<const PlayerWeaponSetEvent>& event) {
    const std::int32_t slot = event->getSlot();
    if (slot != 0 && slot != 1) return;
    const std::shared_ptr<TWWeapon::Weapon>& weapon = event->getWeapon();
    weaponItems[slot] = weapon ? weapon->getRenderable() : std::shared_ptr<TWWeapon::WeaponRenderable>();
    // No weapon, or a weapon without a renderable, empties the slot.
    if (!weaponItems[slot]) {
        slotItems.remove(weaponSlotNames[slot]);
        return;
    }
    // The slot holds the renderable weakly; weaponItems keeps it alive.
    slotItems.set(weaponSlotNames[slot], Animation::PoseSlotItemPointer(
                                             std::weak_ptr<const Animation::PoseSlotItem>(weaponItems[slot])));
}

// Places each weapon item at its slot node in the applied pose that phase 4 built; a slot whose
// node is missing is not updated this step.
void PlayerAnimState::updatePhase6(World::PhaseContext& context) {
    const Math::Vector2 position = bodyPosition();
    for (std::int32_t slot = 0; slot < 2; ++slot) {
        if (!weaponItems[slot]) continue;
        const Animation::NodeProperties* node = appliedPose->findNode(weaponSlotNames[slot]);
        if (!node) continue;
        weaponItems[slot]->update(TWWeapon::PoseSlotDrawState(position, node->getRenderTransform(), context.getTime()));
    }

    std::shared_ptr<PlayerState> state = part(&GlobalPlayerManager::getPlayerState);
    std::shared_ptr<PlayerWeaponState> weapons = part(&GlobalPlayerManager::getPlayerWeaponState);
    std::shared_ptr<TWWeapon::Weapon> weapon = weapons ? weapons->getActiveWeapon() : nullptr;
    std::shared_ptr<TWWeapon::WeaponLaserSight> weaponSight;
    // The weapon's own laser sight is used only while aiming that weapon; otherwise the player's
    // own one is used, so the "laserSight" slot always holds a sight.
    if (state && state->getActionState() == PlayerState::AimingWeapon && weapon) weaponSight = weapon->getLaserSight();
    TWRender::LaserSightRenderable* sight = ownLaserSight.get();
    if (weaponSight) {
        sight = weaponSight.get();
        slotItems.set("laserSight",
                      Animation::PoseSlotItemPointer(std::weak_ptr<const Animation::PoseSlotItem>(weaponSight)));
    } else {
        slotItems.set("laserSight", Animation::PoseSlotItemPointer(ownLaserSight.get()));
    }
    // The sight is disabled unless the player is aiming and the aim is valid; its endpoints then
    // stay as they were.
    if (!state || !weapons || !state->isAiming() || !weapons->isAimValid()) {
        sight->setEnabled(false);
        return;
    }
    sight->setEnabled(true);
    sight->setColor(weapons->getAimColor());
    sight->getLightingColors().setGlowColor(weapons->getAimColor());
    sight->setStart(weapons->getAimOrigin());
    sight->setEnd(weapons->getAimPoint());
    if (weaponSight) {
        // Only a weapon's sight is given the aim angle and updated here.
        weaponSight->setAngle(weapons->getAimAngle());
        weaponSight->update();
    }
}

// --- Helpers --------------------------------------------------------------------

Math::Vector2 PlayerAnimState::bodyPosition() const {
    std::shared_ptr<PlayerPhysicsObject> physics = part(&GlobalPlayerManager::getPlayerPhysicsObject);
    return physics ? physics->getPosition() : Math::Vector2();
}

Math::Vector2 PlayerAnimState::bodyVelocity() const {
    std::shared_ptr<PlayerPhysicsObject> physics = part(&GlobalPlayerManager::getPlayerPhysicsObject);
    std::shared_ptr<Physics::PhysicsBody> body = physics ? physics->getBody() : nullptr;
    return body ? body->getLinearVelocity() : Math::Vector2();
}

double PlayerAnimState::facingSign() const {
    std::shared_ptr<PlayerControl> control = part(&GlobalPlayerManager::getPlayerControl);
    return control ? control->getFacingSign() : 1.0;
}

std::int32_t PlayerAnimState::actionState() const {
    std::shared_ptr<PlayerState> state = part(&GlobalPlayerManager::getPlayerState);
    // Without a state part, the player counts as Normal.
    return state ? state->getActionState() : PlayerState::Normal;
}

Timing::Time PlayerAnimState::durationSetting(const char* key) {
    // Looked up by name on each call, so a changed setting applies from the next transition on.
    return Timing::Time(Setting::findSetting(key).getInt());
}

}  // namespace TWPlayer
}  // namespace Project
