/*
 * Routes SDL events into the key state and the input history, and at each world step turns them
 * into per-slot game input through the mappers. beginStep must run once per step: it evaluates
 * bindings first, then clears key presses and applies the queued mouse events. It also records
 * that update's button presses for the next step's bindings. pollInput applies the same update
 * outside steps but forgets its presses.
 */
#include "foundation/input/GlobalInputManager.h"

#include <filesystem>

#include "foundation/input/FileInputMapping.h"
#include "foundation/input/MouseButtons.h"

namespace Project {
namespace Input {

GlobalInputManager::GlobalInputManager(int playerCount)
    : playerCount(playerCount < 1 ? 1 : playerCount), stepButtonPresses(0) {
    for (int slot = 0; slot < this->playerCount; ++slot) {
        mappers.pushBack(InputMapper());
        playerJoystickIndices.pushBack(0);
    }
}

GlobalInputManager::~GlobalInputManager() {}

void GlobalInputManager::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        keyState.setDown(event.key.keysym.sym, true);
    } else if (event.type == SDL_KEYUP) {
        keyState.setDown(event.key.keysym.sym, false);
    }
    inputHistory.pushEvent(event);
}

void GlobalInputManager::beginStep() {
    // Bindings run before the history update, so they see the mouse as the previous update left
    // it, along with the presses still marked from it.
    updateMappers();
    keyState.clearPresses();
    inputHistory.update();
    stepButtonPresses = 0;
    const Container::Vector<InputStateHistory::ButtonChange>& changes = inputHistory.getButtonChanges();
    for (uint32_t i = 0; i < changes.size(); ++i) {
        // Each button pressed in this update sets its bit; button 2 sets 4. A press released
        // within the same update still leaves its bit, so the next step sees the tap.
        if (changes.get(i).down) stepButtonPresses |= 1u << changes.get(i).button;
    }
}

void GlobalInputManager::pollInput() {
    inputHistory.update();
    keyState.clearPresses();
    // Presses seen while no step runs are dropped, so they never reach the next step's bindings.
    stepButtonPresses = 0;
}

bool GlobalInputManager::isButtonDownForStep(int button) const {
    if (!isMouseButton(button)) return false;
    return inputHistory.isDown(button) || (stepButtonPresses & (1u << button)) != 0;
}

void GlobalInputManager::updateMappers() {
    for (int slot = 0; slot < playerCount; ++slot) mappers.get(slot).update();
}

InputMapper* GlobalInputManager::getMapper(int slot) { return isSlot(slot) ? &mappers.get(slot) : nullptr; }

const InputMapper* GlobalInputManager::getMapper(int slot) const {
    return isSlot(slot) ? &mappers.get(slot) : nullptr;
}

GameInputState GlobalInputManager::getActionState(int slot) const {
    return isSlot(slot) ? mappers.get(slot).getState() : GameInputState();
}

void GlobalInputManager::clearMapper(int slot) {
    if (isSlot(slot)) mappers.get(slot).clear();
}

bool GlobalInputManager::loadMappingFile(const std::string& path, int slot) {
    if (!isSlot(slot)) return false;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    return FileInputMapping(path).applyTo(mappers.get(slot), getPlayerJoystick(slot));
}

int GlobalInputManager::getJoystickCount() const { return static_cast<int>(joysticks.size()); }

std::shared_ptr<Joystick> GlobalInputManager::getJoystick(int index) const {
    if (index < 0 || index >= getJoystickCount()) return std::shared_ptr<Joystick>();
    return joysticks.get(index);
}

void GlobalInputManager::setPlayerJoystick(int index, int slot) {
    if (isSlot(slot)) playerJoystickIndices.set(slot, index);
}

std::shared_ptr<Joystick> GlobalInputManager::getPlayerJoystick(int slot) const {
    if (!isSlot(slot)) return std::shared_ptr<Joystick>();
    return getJoystick(playerJoystickIndices.get(slot));
}

void GlobalInputManager::setScreenPositionMapper(const std::weak_ptr<ScreenPositionMapper>& mapper) {
    inputHistory.setScreenPositionMapper(mapper);
}

}  // namespace Input
}  // namespace Project
