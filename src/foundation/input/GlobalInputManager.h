#pragma once

// The process-wide owner of the raw input state and of the bindings that
// turn it into game actions. The main loop hands it every SDL event; at the
// start of every world step the game loop has it evaluate each player slot's
// bindings into that slot's game input state, which the player's control
// reads.
//
// Keys change the moment their event arrives; mouse buttons and the wheel
// change only when the input history is updated, and the bindings of a step
// see the mouse as the update before that step left it.
//
// A tap is never lost: a key or mouse button pressed and released between
// two steps (a quick key, a touchpad click) is down for the bindings of the
// next step, and up again at the step after, as the menus keep a click. The
// game input state, and so a replay, holds it as a press of one step. Input
// read while no step runs (the menus, the paused game) is theirs alone: such
// a press does not carry into the next step.

#include <memory>
#include <string>

#include <SDL_events.h>

#include "foundation/container/Vector.h"
#include "foundation/input/GameInputState.h"
#include "foundation/input/InputMapper.h"
#include "foundation/input/InputStateHistory.h"
#include "foundation/input/Joystick.h"
#include "foundation/input/KeyState.h"
#include "foundation/input/ScreenPositionMapper.h"
#include "foundation/misc/Singleton.h"

namespace Project {
namespace Input {

class GlobalInputManager : public Misc::Singleton<GlobalInputManager> {
public:
    // playerCount slots (at least 1), each with an empty mapper and joystick
    // index 0; no joysticks, all keys up, both mouse snapshots reset.
    explicit GlobalInputManager(int playerCount = 1);
    ~GlobalInputManager() override;

    // A key event sets or clears its key at once; every event, whatever its
    // type, is then queued for the next input update.
    void handleEvent(const SDL_Event& event);
    // Once at the start of every world step: updateMappers, then the input
    // history's update (the mouse presses it applies wait for the next step).
    void beginStep();
    // Applies the queued events to the mouse state while no step runs (while
    // paused and in the menus, where no bindings are evaluated); presses up
    // to here are not for the bindings.
    void pollInput();
    // Every slot's mapper, slot 0 first.
    void updateMappers();

    int getPlayerCount() const { return playerCount; }
    // Null for a slot that does not exist.
    InputMapper* getMapper(int slot);
    const InputMapper* getMapper(int slot) const;
    // A new state for a slot that does not exist.
    GameInputState getActionState(int slot) const;
    void clearMapper(int slot);
    // Adds the bindings of the mapping file at path to the slot's mapper
    // (which is not cleared first), giving joystick bindings the slot's
    // joystick. False, and nothing changes, when the file does not exist or
    // cannot be opened.
    bool loadMappingFile(const std::string& path, int slot);

    int getJoystickCount() const;
    // Empty for an index outside the list.
    std::shared_ptr<Joystick> getJoystick(int index) const;
    void setPlayerJoystick(int index, int slot);
    // The joystick at the slot's index; empty when the index is outside the list.
    std::shared_ptr<Joystick> getPlayerJoystick(int slot) const;

    void setScreenPositionMapper(const std::weak_ptr<ScreenPositionMapper>& mapper);

    const KeyState& getKeyState() const { return keyState; }
    // As the bindings see a key and a mouse button (0 left, 1 middle,
    // 2 right): down now, or pressed since the last step's bindings looked.
    bool isKeyDownForStep(int key) const { return keyState.isDownOrPressed(key); }
    bool isButtonDownForStep(int button) const;
    InputStateHistory& getInputHistory() { return inputHistory; }
    const InputStateHistory& getInputHistory() const { return inputHistory; }

private:
    bool isSlot(int slot) const { return slot >= 0 && slot < playerCount; }

    int playerCount;
    Container::Vector<InputMapper> mappers;
    Container::Vector<int> playerJoystickIndices;
    // Nothing in the game opens a controller, so this stays empty.
    Container::Vector<std::shared_ptr<Joystick>> joysticks;
    KeyState keyState;
    InputStateHistory inputHistory;
    // The mouse buttons pressed at the history update of the last step, one
    // bit each: the next step's bindings see them down.
    unsigned stepButtonPresses;
};

}  // namespace Input
}  // namespace Project
