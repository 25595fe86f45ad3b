/*
 * Runs the pause menu's controls page as a small state machine: captureIndex holds the action
 * waiting for input, gameActionCount meaning none. A row click sets it and shows a prompt. Then
 * onKeyDown, or update's scan of held keys, wheel and button presses, binds the first input to
 * that action in mapper slot 0 and ends the capture. Escape and the reserved keys end it unbound.
 * captureStarted and mouseCaptured stop the starting click and a bound button's release from
 * counting. Back saves and leaves; Restore Defaults reloads the file.
 */
#include "game/menu/PauseControlPageHandler.h"

#include <string>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputKeyAction.h"
#include "foundation/input/InputMouseButtonAction.h"
#include "foundation/input/InputWheelAction.h"
#include "foundation/input/KeyState.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MenuPageHandler.h"
#include "game/menu/PauseMenu.h"
#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"

namespace Project {
namespace TWGame {

namespace {

// The rows from the top of the left column down, then the right column.
const int rowOrder[Input::gameActionCount] = {
    Input::moveLeftAction,      Input::moveRightAction,     Input::jumpAction,          Input::activateAction,
    Input::zoomOutAction,       Input::walkAction,          Input::switchWeaponAction,  Input::fireAction,
    Input::secondaryFireAction, Input::weaponSpecialAction, Input::zapperAimAction,     Input::weaponAimAction,
    Input::adjustShotUpAction,  Input::adjustShotDownAction};
// Rows 0 to 6 of rowOrder fill the left column, 7 to 13 the right.
const int rowsPerColumn = 7;

// These keys cancel a capture instead of being bound.
bool isReservedKey(int key) {
    return key == PauseControlPageHandler::escapeKey ||
           (key >= PauseControlPageHandler::firstReservedFunctionKey &&
            key <= PauseControlPageHandler::lastReservedFunctionKey);
}

}  // namespace

// captureIndex starts at gameActionCount, so the page opens idle; rowStyle is kept because rows
// are relabelled later in it.
PauseControlPageHandler::PauseControlPageHandler(PauseMenu& owner)
    : PauseMenuPageHandler(owner),
      captureIndex(Input::gameActionCount),
      rowStyle(menuTextStyle("pauseMenu.defaultFont")),
      mouseCaptured(false),
      captureStarted(false) {}

PauseControlPageHandler::~PauseControlPageHandler() {}

void PauseControlPageHandler::build() {
    GUI::GUIPageHost* host = getHost();
    if (!host) return;
    const Text::TextStyle buttonStyle = menuTextStyle("pauseMenu.buttonFont");
    const Text::TextStyle headerStyle = menuTextStyle("pauseMenu.headerFont");

    // layout places buttonLayout, mappingMainLayout and header by these names.
    auto buttons = std::make_shared<GUI::BoxLayout>("buttonLayout", GUI::BoxLayout::vertical);
    buttons->setSpacing(20.0);
    auto mapping = std::make_shared<GUI::BoxLayout>("mappingMainLayout", GUI::BoxLayout::horizontal);
    mapping->setSpacing(20.0);
    std::shared_ptr<GUI::BoxLayout> columns[2] = {
        std::make_shared<GUI::BoxLayout>("mappingLeftLayout", GUI::BoxLayout::vertical),
        std::make_shared<GUI::BoxLayout>("mappingRightLayout", GUI::BoxLayout::vertical)};
    for (const std::shared_ptr<GUI::BoxLayout>& column : columns) {
        column->setSpacing(10.0);
        mapping->addItem(column, 1.0);
    }

    auto header = makeMenuText("header", host, "Controls", headerStyle, false);
    header->setVerticalAlignment(GUI::GUIItem::alignTop);
    host->addItem(header);
    buttons->addItem(makeMenuText("restoreDefaults", host, "Restore Defaults", buttonStyle, true), 1.0);
    buttons->addItem(makeMenuText("back", host, "Back", buttonStyle, true), 1.0);

    // Each row widget is named by its action's id, which onButtonClicked turns back into the
    // action; rows is indexed by action, not by row position.
    for (int row = 0; row < Input::gameActionCount; ++row) {
        const int action = rowOrder[row];
        rows[action] = makeMenuText(Input::gameActionId(action), host, rowLabel(action), rowStyle, true);
        columns[row < rowsPerColumn ? 0 : 1]->addItem(rows[action], 1.0);
    }
    host->addItem(buttons);
    host->addItem(mapping);
}

void PauseControlPageHandler::layout() {
    // In a 600-pixel-high window the header spans 540 to 570, the buttons 30 to 150 and the
    // mapping 195 to 480 over the middle 80% of the width.
    placeItem("header", layoutBox(1.0, 0.95, 0.9));
    placeItem("buttonLayout", layoutBox(1.0, 0.25, 0.05));
    placeItem("mappingMainLayout", layoutBox(0.8, 0.8, 0.325));
}

void PauseControlPageHandler::update(const Timing::Time& elapsed) {
    Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    // Keys, then the wheel, then mouse buttons are tried, each only while the earlier ones left
    // the capture open.
    if (input && isCapturing()) {
        // Keys count while held, not only on their press: the lowest held code wins.
        for (int key = 0; key < Input::KeyState::keyCount; ++key) {
            if (!input->getKeyState().isDown(key)) continue;
            // captureKey ends the capture by binding or cancelling, so one held key settles it.
            captureKey(key);
            break;
        }
        const Input::InputStateHistory& history = input->getInputHistory();
        // Any change of the wheel counter since the previous update binds a wheel action in the
        // direction the history reports.
        if (isCapturing() && history.getCurrent().getWheelCounter() != history.getPrevious().getWheelCounter()) {
            bind(Input::InputWheelAction(history.wheelMovedUp(), 0.0, 1.0));
        }
        // Every press the update applied, a click released at once among
        // them; the click that started the capture is no binding.
        const Container::Vector<Input::InputStateHistory::ButtonChange>& changes = history.getButtonChanges();
        // bind ends the capture, so at most one press becomes the binding.
        for (uint32_t i = 0; isCapturing() && !captureStarted && i < changes.size(); ++i) {
            if (!changes.get(i).down) continue;
            bind(Input::InputMouseButtonAction(changes.get(i).button, false, 0.0, 1.0));
            // Its release, in this update (a tap) or a later one, reaches the
            // widgets after this and is no click.
            mouseCaptured = true;
        }
    }
    // Cleared at the end of every update, so it guards only one update's button changes.
    captureStarted = false;
}

bool PauseControlPageHandler::onKeyDown(int key) {
    // Idle pages leave the key to the game; while capturing it is always consumed.
    if (!isCapturing()) return false;
    captureKey(key);
    return true;
}

void PauseControlPageHandler::captureKey(int key) {
    if (isReservedKey(key)) {
        endCapture();
    } else {
        bind(Input::InputKeyAction(key, false, 0.0, 1.0));
    }
}

void PauseControlPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    // The click sound plays first, even when the click then does nothing.
    PauseMenuPageHandler::onButtonClicked(widget);
    const std::string& name = widget.getName();
    const int action = Input::gameActionFromId(name);
    // A row click starts a capture only when none is running and mouseCaptured is clear; clicking
    // another row mid-capture does nothing.
    if (!mouseCaptured && !isCapturing() && action < Input::gameActionCount) {
        captureIndex = action;
        if (rows[action]) rows[action]->replaceText("Press key/button to remap", rowStyle);
        captureStarted = true;
    } else if (name == "back") {
        // An unfinished capture is dropped unbound before the save trigger and the page switch.
        endCapture();
        requestSavePreferences();
        getOwner().showPage(PauseMenu::mainPage);
    } else if (name == "restoreDefaults") {
        restoreDefaults();
    }
    // Cleared after every click, so it affects exactly one click after a mouse binding.
    mouseCaptured = false;
}

void PauseControlPageHandler::refresh() {
    // Rows are reread from the mapper each time the page is shown.
    endCapture();
    relabelRows();
}

void PauseControlPageHandler::restoreDefaults() {
    Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    if (input) {
        // Emptying the slot first keeps bindings that the defaults file lacks from surviving.
        input->clearMapper(0);
        input->loadMappingFile(Setting::findSetting("input.defaultMappingFile").getString(), 0);
    }
    // The captured row is relabelled too, so it shows its binding instead of the prompt while the
    // capture goes on.
    relabelRows();
}

void PauseControlPageHandler::endCapture() {
    if (!isCapturing()) return;
    // The index is cleared first; the saved copy says which row to relabel.
    const int action = captureIndex;
    captureIndex = Input::gameActionCount;
    relabelRow(action);
}

std::string PauseControlPageHandler::rowLabel(int action) {
    // Example: an action named Jump bound to Space gives "Jump: <i>Space"; only the first binding
    // the mapper yields is shown.
    std::string label = Input::gameActionDisplayName(action) + ": <i>";
    const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    const Input::InputMapper* mapper = input ? input->getMapper(0) : nullptr;
    if (!mapper) return label;
    Iterator::Iterator<Input::InputMapper::ActionRef> bindings = mapper->getActions(action);
    if (bindings.hasNext()) label += bindings.next()->getDisplayName();
    return label;
}

void PauseControlPageHandler::relabelRow(int action) {
    // isGameAction guards the index, so any int is accepted.
    if (Input::isGameAction(action) && rows[action]) rows[action]->replaceText(rowLabel(action), rowStyle);
}

void PauseControlPageHandler::relabelRows() {
    for (int action = 0; action < Input::gameActionCount; ++action) relabelRow(action);
}

void PauseControlPageHandler::bind(const Input::InputAction& binding) {
    Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    Input::InputMapper* mapper = input ? input->getMapper(0) : nullptr;
    if (mapper) {
        // Clearing first makes the new input the only binding; the capture ends even without a
        // mapper.
        mapper->clearAction(captureIndex);
        mapper->bindAction(captureIndex, binding);
    }
    endCapture();
}

}  // namespace TWGame
}  // namespace Project
