/*
 * Each world step, updatePhase0 turns input into the player's intentions in a fixed order.
 * Directed overrides are folded in first, then movement, buttons and look are worked out, and the
 * activation target comes last because it depends on the look position and facing set just before.
 * Actions come from the directed input state in directed mode and from the input manager's
 * player-0 state in the other modes, both through inputState. The player's state, hold object,
 * weapon state and physics object are fetched at each use through currentPlayerPart. Where one is
 * missing, the step that needs it does nothing or falls back to a zero position.
 */
#include "player/PlayerControl.h"

#include <algorithm>
#include <cmath>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/spatial/SpatialObjectNearest.h"
#include "object/Activator.h"
#include "object/ActivatorCollisionFilter.h"
#include "object/ActivatorCollisionObject.h"
#include "player/CameraController.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "player/WorldClock.h"
#include "weapon/Weapon.h"

namespace Project {
namespace TWPlayer {

namespace {

// Shortened to length 1 when longer.
Math::Vector2 withinUnitCircle(const Math::Vector2& vector) {
    // Squared length is compared, so no square root is taken for vectors already inside; e.g. (1,
    // 1) has squared length 2 and becomes about (0.707, 0.707).
    return vector.lengthSquared() > 1.0 ? vector.normalized() : vector;
}

// Move left and right keep their state while no override comes, as do
// zoom-out and walk; every other directed action is a press of one step.
bool keepsDirectedState(std::int32_t action) {
    return action == Input::moveLeftAction || action == Input::moveRightAction || action == Input::zoomOutAction ||
           action == Input::walkAction;
}

}  // namespace

// Most setting handles are found once here; the jump buffer delay and the joystick look distance
// are looked up again at each use.
PlayerControl::PlayerControl()
    : controlMode(Live),
      previousControlMode(Live),
      directedLookRelative(true),
      jumpRequested(false),
      jumpHeld(false),
      walk(0.0),
      joystickLookActive(false),
      recordLook(false),
      zoomingOut(false),
      facingRight(true),
      walkMoveFactor(Setting::findSetting("player.walkMoveFactor")),
      changeFaceThreshhold(Setting::findSetting("player.changeFaceThreshhold")),
      mouseActivateThresh(Setting::findSetting("player.mouseActivateThresh")),
      activationXOffset(Setting::findSetting("player.activationXOffset")),
      activationYOffset(Setting::findSetting("player.activationYOffset")),
      activationBoxW(Setting::findSetting("player.activationBoxW")),
      activationBoxH(Setting::findSetting("player.activationBoxH")),
      activationBoxXOffset(Setting::findSetting("player.activationBoxXOffset")),
      activationBoxYOffset(Setting::findSetting("player.activationBoxYOffset")),
      holdXOffset(Setting::findSetting("player.holdXOffset")),
      holdYOffset(Setting::findSetting("player.holdYOffset")) {
    // Every action starts with no override, so the first step forces nothing down or up.
    for (std::int32_t& override : directedOverrides) override = 0;
}

PlayerControl::~PlayerControl() {}

// The order matters: overrides must be applied before any action is read, and
// updateActivationTarget needs the look position and facing that updateLook sets.
void PlayerControl::updatePhase0(World::PhaseContext&) {
    applyDirectedInputs();
    updateMovement();
    updateButtons();
    updateLook();
    updateActivationTarget();
}

// This runs in every mode, so overrides set outside directed mode are consumed at the next step
// anyway. Trace: setDirectedInput(jumpAction, true) holds jump down for one step, then jump is
// released because it does not keep its state; moveLeftAction forced down stays down until forced
// up.
void PlayerControl::applyDirectedInputs() {
    for (std::int32_t action = 0; action < Input::gameActionCount; ++action) {
        if (directedOverrides[action] == 1) {
            directedInput.setDown(action, true);
        } else if (directedOverrides[action] == 2) {
            directedInput.setDown(action, false);
        } else {
            directedInput.setDown(action, keepsDirectedState(action) && directedInput.isDown(action));
        }
        // Cleared so that each override lasts exactly one step.
        directedOverrides[action] = 0;
    }
}

void PlayerControl::updateMovement() {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);

    // Reset every step, so walk stays 0 without a player state or while the state forbids moving.
    walk = 0.0;
    if (state && state->canMove()) {
        const bool left = isActionDown(Input::moveLeftAction);
        const bool right = isActionDown(Input::moveRightAction);
        // Both directions held, or neither, gives no run; e.g. left alone with walk held and
        // walkMoveFactor 0.5 gives -0.5.
        if (left != right) {
            const double speed = isActionDown(Input::walkAction) ? walkMoveFactor.getDouble() : 1.0;
            walk = left ? -speed : speed;
        }
    }

    if (state && state->canJump() && wasActionPressed(Input::jumpAction)) {
        // A press in the air still jumps when the player lands in time.
        jumpRequested = true;
        // Each new press restarts the window; jumpRequested itself stays set until
        // clearJumpRequest, and isJumpRequested treats it as lapsed once the world time reaches
        // the expiry.
        jumpRequestExpiry = worldTimeNow() + Timing::Time(Setting::findSetting("player.jumpBufferDelay").getInt());
    }
    // In directed mode the jump always counts as held, whatever the jump action's state.
    jumpHeld = controlMode == Directed ? true : isActionDown(Input::jumpAction);
}

void PlayerControl::updateButtons() {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    std::shared_ptr<PlayerHoldObject> hold = currentPlayerPart(&GlobalPlayerManager::getPlayerHoldObject);
    std::shared_ptr<PlayerWeaponState> weapons = currentPlayerPart(&GlobalPlayerManager::getPlayerWeaponState);
    // If any one of the three parts is missing, no button is handled this step.
    if (!state || !hold || !weapons) return;

    // Activate lets go of a carried prop, or works what is in reach.
    if (wasActionPressed(Input::activateAction)) {
        // With a prop in hand, activate drops it (release with false) and never activates anything
        // in the same step.
        if (hold->isHolding()) {
            hold->release(false);
        } else {
            state->tryActivate();
        }
    }
    // The shot's adjustment turns a carried prop a step at a time.
    if (state->getActionState() == PlayerState::Holding) {
        if (wasActionPressed(Input::adjustShotUpAction)) {
            hold->rotateTarget(true);
        } else if (wasActionPressed(Input::adjustShotDownAction)) {
            hold->rotateTarget(false);
        }
    }

    // The fire buttons act by the state the step began in.
    const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    // Releases of the fire buttons are read from this player-0 state in every mode, while presses
    // come from the current mode's source.
    const Input::GameInputState live = input ? input->getActionState(0) : Input::GameInputState();
    switch (state->getActionState()) {
        case PlayerState::Normal:
            if (wasActionPressed(Input::fireAction)) {
                state->startWeaponAim();
            } else if (wasActionPressed(Input::secondaryFireAction)) {
                state->startZapperAim();
            }
            break;
        case PlayerState::Holding:
            // A throw, or the zapper's shot at the carried prop.
            if (wasActionPressed(Input::fireAction) && hold->isHolding()) {
                hold->release(true);
            } else if (wasActionPressed(Input::secondaryFireAction)) {
                weapons->zap();
            }
            break;
        case PlayerState::AimingWeapon:
        case PlayerState::AimingZapper:
            // Press and release are exclusive branches, so a press and a release seen in the same
            // step report only the press.
            if (wasActionPressed(Input::fireAction)) {
                weapons->firePressed();
            } else if (live.wasReleased(Input::fireAction)) {
                weapons->fireReleased();
            }
            if (wasActionPressed(Input::secondaryFireAction)) {
                weapons->secondaryFirePressed();
            } else if (live.wasReleased(Input::secondaryFireAction)) {
                weapons->secondaryFireReleased();
            }
            break;
        default:
            break;
    }
    // These reach the active weapon in any action state, so while holding, the shot adjustments
    // both turn the prop and reach the weapon.
    if (std::shared_ptr<TWWeapon::Weapon> weapon = weapons->getActiveWeapon()) {
        if (wasActionPressed(Input::weaponSpecialAction)) weapon->onWeaponSpecial();
        if (wasActionPressed(Input::adjustShotUpAction)) weapon->onAdjustShotUp();
        if (wasActionPressed(Input::adjustShotDownAction)) weapon->onAdjustShotDown();
    }

    if (wasActionPressed(Input::switchWeaponAction)) {
        // While aiming the zapper, the switch button ends that aim instead of switching weapons.
        if (state->getActionState() == PlayerState::AimingZapper) {
            state->endZapperAim();
        } else {
            state->startWeaponSwitch();
        }
    }

    // Aiming the weapon again ends its aim; from a carried prop or the
    // zapper it ends that and aims the weapon. Likewise for the zapper.
    if (wasActionPressed(Input::weaponAimAction)) {
        // notAiming is read before cancelAction may change the state, which makes the button a
        // toggle: while already aiming, the aim is cancelled and not restarted. cancelAction is
        // only called outside Normal, and the aim starts only if it returns true.
        const bool notAiming = state->getActionState() != PlayerState::AimingWeapon;
        const bool free = state->getActionState() == PlayerState::Normal || state->cancelAction();
        if (free && notAiming) state->startWeaponAim();
    }
    if (wasActionPressed(Input::zapperAimAction)) {
        const std::int32_t current = state->getActionState();
        // Zapping counts as already on the zapper, so the button then only cancels.
        const bool notZapper = current != PlayerState::AimingZapper && current != PlayerState::Zapping;
        const bool free = current == PlayerState::Normal || state->cancelAction();
        if (free && notZapper) state->startZapperAim();
    }
}

void PlayerControl::updateLook() {
    // Sub-index 0 is the phase-0 sample; updateLookForCamera takes sub-index 1 after the physics
    // step.
    updateLookPosition(0);

    Math::Vector2 mouse;
    const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    if (input) {
        const Math::Vector2 point = input->getInputHistory().getCurrent().getNormalizedPosition();
        // The normalized screen position, 0 to 1, is mapped around the centre to -1 to 1; e.g.
        // (0.75, 0.5) gives (0.5, 0), and the corner (1, 1) is shortened to length 1. Without an
        // input manager the vector stays zero.
        mouse = withinUnitCircle((point - Math::Vector2(0.5, 0.5)) * 2.0);
    }
    // Compared with the previous step's vector before it is overwritten.
    const bool mouseMoved = mouse != mouseVector;
    mouseVector = mouse;

    // The joystick aims in every mode.
    const Input::GameInputState state = input ? input->getActionState(0) : Input::GameInputState();
    joystickVector = withinUnitCircle(Math::Vector2(state.getAxis(Input::lookXAxis), state.getAxis(Input::lookYAxis)));
    // The mouse wins only on the step it moves: with the stick held off centre, a mouse move turns
    // joystick look off, and the next step turns it back on.
    if (joystickLookActive && mouseMoved) {
        joystickLookActive = false;
    } else if (!joystickLookActive && !joystickVector.isZero()) {
        joystickLookActive = true;
    }

    // Within the threshold the facing stays, so that looking straight up or
    // down does not flip the player.
    const double dx = getLookPosition().x() - playerPosition().x();
    if (std::fabs(dx) > changeFaceThreshhold.getDouble()) facingRight = dx > 0.0;

    zoomingOut = isActionDown(Input::zoomOutAction);
}

// Recording stores the look relative to the player, so playback follows the player wherever the
// physics puts it. In directed mode lookPosition is left unchanged, because getLookPosition does
// not read it then.
void PlayerControl::updateLookPosition(std::uint16_t subIndex) {
    if (controlMode == Live) {
        const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
        if (input) lookPosition = input->getInputHistory().getMousePosition();
        if (recordLook) lookReplay.record(subIndex, lookPosition - playerPosition());
    } else if (controlMode == ReplayPlayback) {
        lookReplay.play(subIndex);
        lookPosition = playerPosition() + lookReplay.getOffset();
    }
}

void PlayerControl::updateLookForCamera() { updateLookPosition(1); }

bool PlayerControl::isJumpRequested() const { return jumpRequested && jumpRequestExpiry > worldTimeNow(); }

Math::Vector2 PlayerControl::getLookPosition() const {
    if (controlMode == Directed) {
        // Whichever directed setter ran last decides; a relative vector moves with the player.
        return directedLookRelative ? playerPosition() + directedLookVector : directedLookPosition;
    }
    if (!joystickLookActive) return lookPosition;
    // The joystick vector, at most length 1, is scaled by the look distance; e.g. (0.5, 0) with a
    // distance of 200 points 100 units right of the player.
    return playerPosition() + joystickVector * Setting::findSetting("player.joystickLookDist").getDouble();
}

Math::Vector2 PlayerControl::getCameraLookVector() const {
    std::shared_ptr<PlayerWeaponState> weapons = currentPlayerPart(&GlobalPlayerManager::getPlayerWeaponState);
    std::shared_ptr<TWWeapon::Weapon> weapon = weapons ? weapons->getActiveWeapon() : std::shared_ptr<TWWeapon::Weapon>();
    std::shared_ptr<CameraController> camera = cameraController.lock();
    // The weapon's camera target is used only when the weapon, its target and the camera
    // controller all exist; otherwise the result is the joystick or mouse vector, both within the
    // unit circle.
    if (weapon && weapon->hasCameraTarget() && camera) return camera->getLookVectorTowards(weapon->getCameraTarget());
    return joystickLookActive ? joystickVector : mouseVector;
}

void PlayerControl::updateActivationTarget() {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    // Outside Activating the target is cleared first, so it ends up as this step's nearest hit or
    // empty. While Activating, the old target stays unless the query below replaces it.
    if (!state || state->getActionState() != PlayerState::Activating) activationTarget.reset();
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!state || !state->canActivate() || !world) return;

    // The activation areas in the box, in the player's sight; the one
    // nearest the activation point wins.
    auto filter = std::make_shared<TWObject::ActivatorCollisionFilter>();
    // A hit counts only with a clear line from the player's position, blocked by what
    // playerLineOfSightFilter selects.
    filter->setRequireClearLine(true);
    filter->setViewPoint(playerPosition());
    filter->setBlockFilter(playerLineOfSightFilter());
    Collision::CollisionQuery query(Collision::layerSetOf(Collision::ActivationLayer));
    query.getFilters().addFilter(filter);
    // Nearest to the activation point, which may be the look position, not to the player.
    Spatial::SpatialObjectNearest nearest(getActivationPoint());
    world->getCollisionManager().query(getActivationBox(), query, nearest);
    if (!nearest.hasResult()) return;
    std::shared_ptr<Spatial::SpatialObject2D> shape = nearest.getObject().lock();
    const TWObject::ActivatorCollisionObject* area =
        shape ? dynamic_cast<const TWObject::ActivatorCollisionObject*>(Collision::collisionObjectOf(*shape)) : nullptr;
    if (area && area->getActivator()) activationTarget = area->getActivator()->getSelfReference();
}

Spatial::AlignedBox2D PlayerControl::getActivationBox() const {
    // Only the x offset is mirrored; e.g. an x offset of 30 while facing left puts the centre 30
    // units left of the player.
    const Math::Vector2 centre =
        playerPosition() + Math::Vector2(activationBoxXOffset.getDouble() * getFacingSign(),
                                         activationBoxYOffset.getDouble());
    return Spatial::AlignedBox2D(activationBoxW.getDouble(), activationBoxH.getDouble(), centre);
}

Math::Vector2 PlayerControl::getActivationPoint() const {
    const Math::Vector2 look = getLookPosition();
    const Spatial::AlignedBox2D box = getActivationBox();
    // Distance from the look position to the box's surface; 0 inside it.
    const double dx = std::max(0.0, std::max(box.getMinX() - look.x(), look.x() - box.getMaxX()));
    const double dy = std::max(0.0, std::max(box.getMinY() - look.y(), look.y() - box.getMaxY()));
    if (std::sqrt(dx * dx + dy * dy) <= mouseActivateThresh.getDouble()) return look;
    return playerPosition() +
           Math::Vector2(activationXOffset.getDouble() * getFacingSign(), activationYOffset.getDouble());
}

Math::Vector2 PlayerControl::getHoldPosition() const {
    return playerPosition() + Math::Vector2(holdXOffset.getDouble() * getFacingSign(), holdYOffset.getDouble());
}

// Category bits match any of walls, props, mechanisms or ground; mask bits match any of player or
// prop; sensor fixtures are skipped.
Physics::FixtureFilter playerLineOfSightFilter() {
    Physics::FixtureFilter filter;
    filter.setCategoryBits(Collision::CategoryWall | Collision::CategoryProp | Collision::CategoryMechanism |
                           Collision::CategoryGround);
    filter.setCategoryMode(Physics::MatchAnyBit);
    filter.setMaskBits(Collision::CategoryPlayer | Collision::CategoryProp);
    filter.setMaskMode(Physics::MatchAnyBit);
    filter.setIgnoreSensors(true);
    return filter;
}

void PlayerControl::setControlMode(ControlMode mode) {
    // Setting the mode it already has leaves previousControlMode untouched.
    if (mode == controlMode) return;
    previousControlMode = controlMode;
    controlMode = mode;
}

void PlayerControl::setDirectedLookPosition(const Math::Vector2& position) {
    directedLookPosition = position;
    directedLookRelative = false;
}

void PlayerControl::setDirectedLookVector(const Math::Vector2& vector) {
    directedLookVector = vector;
    directedLookRelative = true;
}

void PlayerControl::setDirectedInput(std::int32_t action, bool down) {
    if (!Input::isGameAction(action)) return;
    // 1 forces down, 2 forces up; within one step the last call for an action wins.
    directedOverrides[action] = down ? 1 : 2;
}

// A copy is returned; without an input manager, a default-constructed state is used.
Input::GameInputState PlayerControl::inputState() const {
    if (controlMode == Directed) return directedInput;
    const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    return input ? input->getActionState(0) : Input::GameInputState();
}

bool PlayerControl::isActionDown(std::int32_t action) const { return inputState().isDown(action); }

bool PlayerControl::wasActionPressed(std::int32_t action) const { return inputState().wasPressed(action); }

Math::Vector2 PlayerControl::playerPosition() const {
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    // Without a physics object the position is the zero vector, so looks, boxes and offsets are
    // measured from the origin.
    return physics ? physics->getPosition() : Math::Vector2();
}

}  // namespace TWPlayer
}  // namespace Project
