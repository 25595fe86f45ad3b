#pragma once

#include <cstdint>
#include <memory>

#include "foundation/input/GameInputState.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "geometry/physics/FixtureFilter.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/world/WorldObject.h"
#include "player/PlayerLookReplay.h"

namespace Project {
namespace TWObject {
class Activator;
}  // namespace TWObject

namespace TWPlayer {

class CameraController;

// Turns the game's input actions into the player's intentions, once per
// world step in update phase 0, before any other player part runs: the run
// input and the buffered jump request the physics object consumes, where
// the player looks and which way the player faces.
//
// Three control modes: live input, replay playback (the input manager's
// state is the recorded one) and directed mode (a level script sets the
// inputs and the look). In directed mode the actions come from the directed
// input state, which setDirectedInput changes for the next step only.
class PlayerControl : public World::WorldObject {
public:
    enum ControlMode : std::int32_t { Live = 0, ReplayPlayback = 1, Directed = 2 };

    PlayerControl();
    ~PlayerControl() override;

    bool inPhase0() const override { return true; }
    void updatePhase0(World::PhaseContext& context) override;

    // This step's run input: 0, +-1, or +-"player.walkMoveFactor".
    double getWalk() const { return walk; }
    // A jump was pressed, is not used yet and has not lapsed (its expiry is
    // later than the world's time).
    bool isJumpRequested() const;
    void clearJumpRequest() { jumpRequested = false; }
    bool isJumpHeld() const { return jumpHeld; }

    bool isFacingRight() const { return facingRight; }
    bool isFacingLeft() const { return !facingRight; }
    // 1 facing right, -1 facing left.
    double getFacingSign() const { return facingRight ? 1.0 : -1.0; }
    bool isZoomingOut() const { return zoomingOut; }

    // Where the player points, in world units.
    Math::Vector2 getLookPosition() const;
    // Where the camera should reach: -1 to 1 on each axis.
    Math::Vector2 getCameraLookVector() const;
    // The look position again, after the physics step (the camera calls it).
    void updateLookForCamera();
    // The camera controller that turns a weapon's camera target into a look
    // vector; the game hands it over at each level load.
    void setCameraController(const std::weak_ptr<CameraController>& controller) { cameraController = controller; }

    // Width "player.activationBoxW", height "player.activationBoxH", its
    // centre offset from the player, x mirrored by the facing.
    Spatial::AlignedBox2D getActivationBox() const;
    // Where the player points when that is near the activation box, else
    // the activation offset in front of the player.
    Math::Vector2 getActivationPoint() const;
    // Where a carried prop is held, x mirrored by the facing.
    Math::Vector2 getHoldPosition() const;

    // The nearest activator in reach that may be activated and is in the
    // player's sight; empty when none. Kept while the player is activating.
    std::shared_ptr<TWObject::Activator> getActivationTarget() const { return activationTarget.lock(); }

    // A change keeps the mode left as the previous one.
    void setControlMode(ControlMode mode);
    ControlMode getControlMode() const { return controlMode; }
    ControlMode getPreviousControlMode() const { return previousControlMode; }
    void setDirectedLookPosition(const Math::Vector2& position);
    void setDirectedLookVector(const Math::Vector2& vector);
    // For the next step in directed mode; ids outside 0 to 13 are ignored.
    void setDirectedInput(std::int32_t action, bool down);
    const Input::GameInputState& getDirectedInputState() const { return directedInput; }

    // Live look positions go into the look replay while this is on.
    void setRecordLook(bool record) { recordLook = record; }
    bool isRecordingLook() const { return recordLook; }
    // The game loop resets it at level start, reads or writes it with the
    // replay file and advances its step counter after every world step.
    PlayerLookReplay& getLookReplay() { return lookReplay; }
    const PlayerLookReplay& getLookReplay() const { return lookReplay; }

    // The action's state in the current mode's source.
    bool isActionDown(std::int32_t action) const;
    bool wasActionPressed(std::int32_t action) const;

private:
    void applyDirectedInputs();
    void updateMovement();
    // Carrying, the fire buttons, the weapon switch and the aiming toggles.
    void updateButtons();
    void updateLook();
    void updateActivationTarget();
    void updateLookPosition(std::uint16_t subIndex);
    Math::Vector2 playerPosition() const;
    Input::GameInputState inputState() const;

    ControlMode controlMode;
    ControlMode previousControlMode;
    bool directedLookRelative;
    Math::Vector2 directedLookPosition;
    Math::Vector2 directedLookVector;
    Input::GameInputState directedInput;
    // Per action: 0 none, 1 force down, 2 force up; consumed every step.
    std::int32_t directedOverrides[Input::gameActionCount];
    bool jumpRequested;
    bool jumpHeld;
    Timing::Time jumpRequestExpiry;
    double walk;
    bool joystickLookActive;
    Math::Vector2 lookPosition;
    PlayerLookReplay lookReplay;
    bool recordLook;
    // The mouse from the screen centre, the edges at +-1, at most length 1.
    Math::Vector2 mouseVector;
    // (look_x, look_y), at most length 1.
    Math::Vector2 joystickVector;
    bool zoomingOut;
    bool facingRight;
    std::weak_ptr<CameraController> cameraController;
    std::weak_ptr<TWObject::Activator> activationTarget;

    Setting::SettingHandle walkMoveFactor;
    Setting::SettingHandle changeFaceThreshhold;
    Setting::SettingHandle mouseActivateThresh;
    Setting::SettingHandle activationXOffset;
    Setting::SettingHandle activationYOffset;
    Setting::SettingHandle activationBoxW;
    Setting::SettingHandle activationBoxH;
    Setting::SettingHandle activationBoxXOffset;
    Setting::SettingHandle activationBoxYOffset;
    Setting::SettingHandle holdXOffset;
    Setting::SettingHandle holdYOffset;
};

// What blocks the player's line of sight to something to activate or carry:
// the non-sensor walls, props, mechanisms and ground that collide with the
// player or with props.
Physics::FixtureFilter playerLineOfSightFilter();

}  // namespace TWPlayer
}  // namespace Project
