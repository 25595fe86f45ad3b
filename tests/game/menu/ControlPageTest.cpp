// The controls page without a window: a click on a row waits for the next
// key pressed or held, wheel step or mouse button, which becomes the action's only
// binding in player slot 0; Escape and F1 to F5 give up; the defaults come
// back from their file; "Back" saves and returns to the main pause page.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/event/EventTypes.h"
#include "foundation/event/TriggerObserver.h"
#include "foundation/input/FileInputMapping.h"
#include "foundation/input/InputKeyAction.h"
#include "foundation/input/InputTestSupport.h"
#include "game/menu/MenuTestSupport.h"
#include "game/menu/PauseControlPageHandler.h"
#include "game/menu/PauseMenu.h"
#include "graphics/gui/GUIPageHost.h"

using namespace Project;
using namespace Project::TWGame;
using InputTest::keyEvent;
using InputTest::mouseButtonEvent;

namespace {

class TriggerLog : public Event::TriggerObserver {
public:
    void onTrigger(Event::TriggerType trigger) override { triggers.push_back(trigger); }
    std::vector<int> triggers;
};

class ControlPageTest : public MenuServicesTest {
protected:
    void SetUp() override {
        startServices(
            "pauseMenu.defaultFont = sans\n"
            "pauseMenu.buttonFont = sans\n"
            "pauseMenu.headerFont = sans\n"
            "input.defaultMappingFile = {" +
            folder.write("defaults.ini", "jump < type: {wheel} index: 1 >\nfire < type: {mouse_button} index: 2 >\n") +
            "}\n");
        input = std::make_shared<Input::GlobalInputManager>();
        Input::GlobalInputManager::setInstance(input);
        // Jump has two keys and a controller button read from the player's file.
        std::istringstream mapping(
            "jump < type: {button} index: 3 >\njump < type: {key} index: 32 >\n"
            "activate < type: {mouse_button} index: 1 >\n");
        Input::FileInputMapping::applyStream(mapping, *input->getMapper(0), nullptr);
        log = std::make_shared<TriggerLog>();
        events->addTriggerObserver(Event::SavePreferencesTrigger, log);
        pause.reset(new PauseMenu());
        page = std::dynamic_pointer_cast<PauseControlPageHandler>(pause->getPage(PauseMenu::controlPage));
        ASSERT_TRUE(page && page->getHost());
        pause->showPage(PauseMenu::controlPage);
    }

    std::shared_ptr<GUI::TextureRowSequenceWidget> row(const std::string& name) const {
        return pageText(*page, name);
    }
    void click(const std::string& name) { clickOn(*page, name); }
    // One frame of the page: the events arrive, the mouse state moves on,
    // the page takes its capture step.
    void frame(std::initializer_list<SDL_Event> arriving = {}) {
        for (const SDL_Event& event : arriving) input->handleEvent(event);
        input->pollInput();
        page->update(Timing::Time());
    }
    // The keys bound to the action, in binding order; -1 for a binding of
    // another kind. (Without a video subsystem SDL knows no key names, so
    // the mapping text cannot tell keys apart here.)
    std::vector<int> keysOf(int action) const {
        std::vector<int> keys;
        for (auto it = input->getMapper(0)->getActions(action); it.hasNext();) {
            auto key = std::dynamic_pointer_cast<Input::InputKeyAction>(it.next());
            keys.push_back(key ? key->getKey() : -1);
        }
        return keys;
    }
    std::string bindings() const {
        std::ostringstream out;
        input->getMapper(0)->write(out);
        return out.str();
    }

    std::shared_ptr<Input::GlobalInputManager> input;
    std::shared_ptr<TriggerLog> log;
    std::unique_ptr<PauseMenu> pause;
    std::shared_ptr<PauseControlPageHandler> page;
};

TEST_F(ControlPageTest, RowsShowTheFirstBindingOfTheirAction) {
    EXPECT_EQ("Jump: Controller Button 3", widgetText(*row("jump")));
    EXPECT_EQ("Activate: Mouse Middle", widgetText(*row("activate")));
    EXPECT_EQ("Adjust Shot Increase:", widgetText(*row("adjust_shot_up")));
    // The two columns hold seven rows each, in the page's order.
    for (const char* name : {"move_left", "walk", "switch_weapon", "fire", "adjust_shot_down"}) {
        EXPECT_TRUE(row(name)) << name;
    }
}

TEST_F(ControlPageTest, TheHeldKeyReplacesEveryBindingAndTheLastRemapHolds) {
    click("jump");
    EXPECT_TRUE(page->isCapturing());
    EXPECT_EQ("Press key/button to remap", widgetText(*row("jump")));
    // Held keys count, not only new presses; of two, the lower code wins.
    frame({keyEvent('z', true), keyEvent('k', true)});
    EXPECT_FALSE(page->isCapturing());
    EXPECT_EQ(std::vector<int>{'k'}, keysOf(Input::jumpAction));
    EXPECT_EQ(std::vector<int>{-1}, keysOf(Input::activateAction));
    frame({keyEvent('z', false), keyEvent('k', false)});

    // Remapped again: only the last input stays.
    click("jump");
    frame({keyEvent('q', true)});
    frame({keyEvent('q', false)});
    EXPECT_EQ(std::vector<int>{'q'}, keysOf(Input::jumpAction));
}

TEST_F(ControlPageTest, EscapeAndTheGamesFunctionKeysGiveUpTheCapture) {
    const std::string before = bindings();
    for (int key : {PauseControlPageHandler::escapeKey, PauseControlPageHandler::firstReservedFunctionKey,
                    PauseControlPageHandler::lastReservedFunctionKey}) {
        click("jump");
        frame({keyEvent(key, true)});
        EXPECT_FALSE(page->isCapturing()) << key;
        EXPECT_EQ(before, bindings()) << key;
        EXPECT_EQ("Jump: Controller Button 3", widgetText(*row("jump"))) << key;
        frame({keyEvent(key, false)});
    }
}

TEST_F(ControlPageTest, TheWheelAndMouseButtonsBindToo) {
    click("fire");
    frame({mouseButtonEvent(SDL_BUTTON_WHEELDOWN, true)});
    EXPECT_EQ("Primary Fire: Wheel Down", widgetText(*row("fire")));

    // The press that would click the row again is the binding: its release
    // starts no new capture.
    click("activate");
    frame();
    frame({mouseButtonEvent(SDL_BUTTON_LEFT, true)});
    EXPECT_FALSE(page->isCapturing());
    EXPECT_EQ("Activate: Mouse Left", widgetText(*row("activate")));
    frame({mouseButtonEvent(SDL_BUTTON_LEFT, false)});
    click("activate");
    EXPECT_FALSE(page->isCapturing());

    // A press in the frame right after the click that started the capture
    // belongs to that click, not to the capture.
    click("walk");
    frame({mouseButtonEvent(SDL_BUTTON_RIGHT, true)});
    EXPECT_TRUE(page->isCapturing());
    frame({mouseButtonEvent(SDL_BUTTON_RIGHT, false)});
    frame({mouseButtonEvent(SDL_BUTTON_RIGHT, true)});
    EXPECT_FALSE(page->isCapturing());
    EXPECT_EQ("Walk: Mouse Right", widgetText(*row("walk")));
    frame({mouseButtonEvent(SDL_BUTTON_RIGHT, false)});
    page->onButtonClicked(*row("walk"));  // the release of the bound button clicks the row
    EXPECT_FALSE(page->isCapturing());

    click("zoom_out");
    // Showing the page again ends the capture.
    pause->showPage(PauseMenu::controlPage);
    EXPECT_FALSE(page->isCapturing());
    EXPECT_EQ("Zoom Out:", widgetText(*row("zoom_out")));
}

// A key or a click pressed and released within one frame (a quick finger,
// xdotool) is the binding too: the key's press reaches the page as the game
// loop hands the event on, the click through the update's button changes.
// While the page waits every key is its own, Escape among them, which ends
// the wait and nothing else.
TEST_F(ControlPageTest, AKeyOrClickTappedWithinAFrameIsTheBindingToo) {
    EXPECT_FALSE(page->onKeyDown('k'));  // not waiting: the key is the game's
    click("jump");
    EXPECT_TRUE(page->onKeyDown('k'));
    frame({keyEvent('k', true), keyEvent('k', false)});
    EXPECT_FALSE(page->isCapturing());
    EXPECT_EQ(std::vector<int>{'k'}, keysOf(Input::jumpAction));

    click("jump");
    EXPECT_TRUE(page->onKeyDown(PauseControlPageHandler::escapeKey));
    EXPECT_FALSE(page->isCapturing());
    EXPECT_EQ(std::vector<int>{'k'}, keysOf(Input::jumpAction));

    click("activate");
    frame();
    frame({mouseButtonEvent(SDL_BUTTON_LEFT, true), mouseButtonEvent(SDL_BUTTON_LEFT, false)});
    EXPECT_EQ("Activate: Mouse Left", widgetText(*row("activate")));
    page->onButtonClicked(*row("activate"));  // the tap's release clicks the row under it
    EXPECT_FALSE(page->isCapturing());
}

TEST_F(ControlPageTest, DefaultsComeFromTheirFileAndBackSaves) {
    page->restoreDefaults();
    EXPECT_EQ("jump < index: 1 type: {wheel} >\nfire < index: 2 type: {mouse_button} >\n", bindings());
    EXPECT_EQ("Jump: Wheel Up", widgetText(*row("jump")));
    EXPECT_EQ("Activate:", widgetText(*row("activate")));

    // A missing default file leaves slot 0 without bindings.
    settings->set("input.defaultMappingFile", Setting::SettingValue(folder.file("missing.ini")));
    click("jump");
    page->restoreDefaults();
    EXPECT_TRUE(page->isCapturing());  // restoring does not end a capture
    EXPECT_EQ("", bindings());

    click("back");
    EXPECT_FALSE(page->isCapturing());
    EXPECT_EQ("Jump:", widgetText(*row("jump")));
    EXPECT_EQ(std::vector<int>{Event::SavePreferencesTrigger}, log->triggers);
    EXPECT_EQ(PauseMenu::mainPage, pause->getCurrentPage());
}

}  // namespace
