#include "player/PlayerControl.h"

#include <cmath>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/spatial/SpatialObjectNearest.h"
#include "object/Activator.h"
#include "object/ActivatorCollisionFilter.h"
#include "object/ActivatorCollisionObject.h"
#include "player/CameraController.h"
#include "player/GlobalPlayerManager.h"
#include "player/WorldClock.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "weapon/Weapon.h"

namespace Project {
namespace TWPlayer {

namespace {

// Shortened to length 1 when longer.
Math::Vector2 withinUnitCircle(const Math::Vector2& vector) {
    return vector.lengthSquared() > 1.0 ? vector.normalized() : vector;
}

// Move left and right keep their state while no override comes, as do
// zoom-out and walk; every other directed action is a press of one step.
bool keepsDirectedState(std::int32_t action) {
    return action == Input::moveLeftAction || action == Input::moveRightAction || action == Input::zoomOutAction ||
           action == Input::walkAction;
}

}  // namespace

PlayerControl::PlayerControl()
    : controlMode(Live),
      previousControlMode(Live),
      directedLookRelative(true),
      jumpRequested(false),
      jumpHeld(false),
      walk(0.0),
      joystickLookActive(false),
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
      activationBoxYOffset(Setting::findSetting("player.activationBoxYOffset")) {
    for (std::int32_t& override : directedOverrides) override = 0;
}

PlayerControl::~PlayerControl() {}

void PlayerControl::updatePhase0(World::PhaseContext&) {
    applyDirectedInputs();
    updateMovement();
    updateActivation();
    updateLook();
    updateActivationTarget();
}

void PlayerControl::applyDirectedInputs() {
    for (std::int32_t action = 0; action < Input::gameActionCount; ++action) {
        if (directedOverrides[action] == 1) {
            directedInput.setDown(action, true);
        } else if (directedOverrides[action] == 2) {
            directedInput.setDown(action, false);
        } else {
            directedInput.setDown(action, keepsDirectedState(action) && directedInput.isDown(action));
        }
        directedOverrides[action] = 0;
    }
}

void PlayerControl::updateMovement() {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);

    walk = 0.0;
    if (state && state->canMove()) {
        const bool left = isActionDown(Input::moveLeftAction);
        const bool right = isActionDown(Input::moveRightAction);
        if (left != right) {
            const double speed = isActionDown(Input::walkAction) ? walkMoveFactor.getDouble() : 1.0;
            walk = left ? -speed : speed;
        }
    }

    if (state && state->canJump() && wasActionPressed(Input::jumpAction)) {
        // A press in the air still jumps when the player lands in time.
        jumpRequested = true;
        jumpRequestExpiry = worldTimeNow() + Timing::Time(Setting::findSetting("player.jumpBufferDelay").getInt());
    }
    jumpHeld = controlMode == Directed ? true : isActionDown(Input::jumpAction);
}

void PlayerControl::updateLook() {
    updateLookPosition(0);

    Math::Vector2 mouse;
    const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    if (input) {
        const Math::Vector2 point = input->getInputHistory().getCurrent().getNormalizedPosition();
        mouse = withinUnitCircle((point - Math::Vector2(0.5, 0.5)) * 2.0);
    }
    const bool mouseMoved = mouse != mouseVector;
    mouseVector = mouse;

    // The joystick aims in every mode.
    const Input::GameInputState state = input ? input->getActionState(0) : Input::GameInputState();
    joystickVector = withinUnitCircle(Math::Vector2(state.getAxis(Input::lookXAxis), state.getAxis(Input::lookYAxis)));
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

void PlayerControl::updateActivation() {
    if (!wasActionPressed(Input::activateAction)) return;
    std::shared_ptr<PlayerHoldObject> hold = currentPlayerPart(&GlobalPlayerManager::getPlayerHoldObject);
    if (hold && hold->isHolding()) {
        hold->release(false);
        return;
    }
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    if (state) state->tryActivate();
}

void PlayerControl::updateActivationTarget() {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    if (!state || state->getActionState() != PlayerState::Activating) activationTarget.reset();
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!state || !state->canActivate() || !world) return;

    auto filter = std::make_shared<TWObject::ActivatorCollisionFilter>();
    filter->setRequireClearLine(true);
    filter->setViewPoint(playerPosition());
    filter->setBlockFilter(playerLineOfSightFilter());
    Collision::CollisionQuery query(Collision::layerSetOf(Collision::ActivationLayer));
    query.getFilters().addFilter(filter);
    Spatial::SpatialObjectNearest nearest(getActivationPoint());
    world->getCollisionManager().query(getActivationBox(), query, nearest);

    std::shared_ptr<Spatial::SpatialObject2D> shape = nearest.getObject().lock();
    const TWObject::ActivatorCollisionObject* area =
        shape ? dynamic_cast<const TWObject::ActivatorCollisionObject*>(Collision::collisionObjectOf(*shape)) : nullptr;
    if (area && area->getActivator()) activationTarget = area->getActivator()->getSelfReference();
}

Spatial::AlignedBox2D PlayerControl::getActivationBox() const {
    const Math::Vector2 center =
        playerPosition() + Math::Vector2(activationBoxXOffset.getDouble() * getFacingSign(), activationBoxYOffset.getDouble());
    return Spatial::AlignedBox2D(activationBoxW.getDouble(), activationBoxH.getDouble(), center);
}

Math::Vector2 PlayerControl::getActivationPoint() const {
    const Math::Vector2 look = getLookPosition();
    if (getActivationBox().distanceToPoint(look, true) <= mouseActivateThresh.getDouble()) return look;
    return playerPosition() + Math::Vector2(activationXOffset.getDouble() * getFacingSign(), activationYOffset.getDouble());
}

void PlayerControl::updateLookPosition(int) {
    // The replay of the look position comes with the look replay; until then
    // a replay looks where the mouse is, like live play.
    if (controlMode == Directed) return;
    const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    if (input) lookPosition = input->getInputHistory().getMousePosition();
}

void PlayerControl::updateLookForCamera() { updateLookPosition(1); }

bool PlayerControl::isJumpRequested() const { return jumpRequested && jumpRequestExpiry > worldTimeNow(); }

Math::Vector2 PlayerControl::getLookPosition() const {
    if (controlMode == Directed) {
        return directedLookRelative ? playerPosition() + directedLookVector : directedLookPosition;
    }
    if (!joystickLookActive) return lookPosition;
    return playerPosition() + joystickVector * Setting::findSetting("player.joystickLookDist").getDouble();
}

Math::Vector2 PlayerControl::getCameraLookVector() const {
    std::shared_ptr<PlayerWeaponState> weapons = currentPlayerPart(&GlobalPlayerManager::getPlayerWeaponState);
    std::shared_ptr<TWWeapon::Weapon> weapon = weapons ? weapons->getActiveWeapon() : std::shared_ptr<TWWeapon::Weapon>();
    std::shared_ptr<CameraController> camera = cameraController.lock();
    if (weapon && weapon->hasCameraTarget() && camera) return camera->getLookVectorTowards(weapon->getCameraTarget());
    return joystickLookActive ? joystickVector : mouseVector;
}

void PlayerControl::setControlMode(std::int32_t mode) {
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
    directedOverrides[action] = down ? 1 : 2;
}

Input::GameInputState PlayerControl::inputState() const {
    if (controlMode == Directed) return directedInput;
    const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    return input ? input->getActionState(0) : Input::GameInputState();
}

bool PlayerControl::isActionDown(std::int32_t action) const { return inputState().isDown(action); }

bool PlayerControl::wasActionPressed(std::int32_t action) const { return inputState().wasPressed(action); }

Math::Vector2 PlayerControl::playerPosition() const {
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    return physics ? physics->getPosition() : Math::Vector2();
}

Physics::FixtureFilter playerLineOfSightFilter() {
    Physics::FixtureFilter filter;
    filter.setCategoryBits(Collision::CategoryWall | Collision::CategoryProp | Collision::CategoryMechanism |
                           Collision::CategoryGround);
    filter.setCategoryMode(1);
    filter.setMaskBits(Collision::CategoryPlayer | Collision::CategoryProp);
    filter.setMaskMode(1);
    filter.setIgnoreSensors(true);
    return filter;
}

}  // namespace TWPlayer
}  // namespace Project
