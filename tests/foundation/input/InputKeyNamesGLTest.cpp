// Key bindings by SDL's key names, which SDL 1.2 knows only while its video
// subsystem runs, and the mouse position normalised to a real window. Events
// go through SDL's own queue.
#include <gtest/gtest.h>

#include <sstream>

#include <SDL.h>

#include "foundation/input/FileInputMapping.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputKeyAction.h"
#include "foundation/input/KeyNames.h"
#include "foundation/input/ScreenSize.h"
#include "InputTestSupport.h"

namespace {

using namespace Project;
using namespace Project::Input;
using namespace InputTest;

class InputWithVideo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(64, 48, 0, 0), nullptr) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    // Everything SDL has queued, the pushed events among it, goes to the manager.
    static void deliverEvents(GlobalInputManager& manager) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) manager.handleEvent(event);
    }
};

// Each case is parsed, checked for its key code and inversion, then written back, and the written
// line must match the input byte for byte, so field order, spacing and the offValue and onValue
// numbers are all part of what is checked.
TEST_F(InputWithVideo, KeyLinesReadAndWriteBackBySdlName) {
    const struct {
        const char* line;
        int key;
        bool invert;
    } cases[] = {
        {"< name: {space} type: {key} >", SDLK_SPACE, false},
        {"< invert: 1 name: {a} offValue: -1 onValue: 2 type: {key} >", SDLK_a, true},
        {"< name: {left shift} type: {key} >", SDLK_LSHIFT, false},
        {"< name: {f5} type: {key} >", SDLK_F5, false},
    };
    // SCOPED_TRACE labels any failure inside the loop with the line being tested.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::shared_ptr<InputAction> action = parseLine(c.line);
        ASSERT_TRUE(action);
        // A reference dynamic_cast throws std::bad_cast if the parser built another action type,
        // so a wrong type fails the test instead of reading a bad object.
        const InputKeyAction& key = dynamic_cast<const InputKeyAction&>(*action);
        EXPECT_EQ(key.getKey(), c.key);
        EXPECT_EQ(key.isInverted(), c.invert);
        EXPECT_EQ(lineOf(key), c.line);
    }

    // The name wins over the index; names compare exactly.
    EXPECT_EQ(dynamic_cast<InputKeyAction&>(*parseLine("< index: 97 name: {b} type: {key} >")).getKey(), SDLK_b);
    EXPECT_FALSE(parseLine("< name: {Space} type: {key} >"));
    // An unknown name gives an empty pointer, not a default key.
    EXPECT_FALSE(parseLine("< name: {no such key} type: {key} >"));

    // A code whose name SDL also gives to a lower code reads back as the lowest.
    std::shared_ptr<InputAction> unnamed = parseLine(lineOf(InputKeyAction(1, false, 0.0, 1.0)));
    ASSERT_TRUE(unnamed);
    int lowest = -1;
    // keyFromName stores the code found for keyName(1) in lowest, and the test requires that code
    // to be below 1.
    ASSERT_TRUE(keyFromName(keyName(1), lowest));
    EXPECT_LT(lowest, 1);
    EXPECT_EQ(dynamic_cast<InputKeyAction&>(*unnamed).getKey(), lowest);
}

// Display names are SDL's names upper-cased, words and spaces kept, and keyName gives an empty
// string both for -1 and for 323.
TEST_F(InputWithVideo, KeyDisplayNamesAreUpperCase) {
    EXPECT_EQ(InputKeyAction(SDLK_a, false, 0, 1).getDisplayName(), "A");
    EXPECT_EQ(InputKeyAction(SDLK_SPACE, false, 0, 1).getDisplayName(), "SPACE");
    EXPECT_EQ(InputKeyAction(SDLK_LSHIFT, true, 0, 1).getDisplayName(), "LEFT SHIFT");
    EXPECT_EQ(keyName(-1), "");
    EXPECT_EQ(keyName(323), "");
}

// Jump is bound plainly to space and walk inverted to left shift, so with both keys held only jump
// reads as down.
TEST_F(InputWithVideo, PushedEventsDriveKeyBindingsAndTheNormalisedMouse) {
    ManagerScope manager;
    std::istringstream mapping(
        "jump < name: {space} type: {key} >\n"
        "walk < invert: 1 name: {left shift} type: {key} >\n");
    // The mapping goes to the manager's first mapper, and an empty shared pointer stands for no
    // joystick.
    FileInputMapping::applyStream(mapping, *manager->getMapper(0), std::shared_ptr<Joystick>());

    SDL_Event space = keyEvent(SDLK_SPACE, true);
    ASSERT_EQ(SDL_PushEvent(&space), 0);
    SDL_Event shift = keyEvent(SDLK_LSHIFT, true);
    ASSERT_EQ(SDL_PushEvent(&shift), 0);
    SDL_Event motion = mouseMotionEvent(16, 12);
    ASSERT_EQ(SDL_PushEvent(&motion), 0);
    deliverEvents(*manager);
    // The actions are read only after beginStep, so the events delivered just before count in this
    // step.
    manager->beginStep();
    EXPECT_TRUE(manager->getActionState(0).isDown(jumpAction));
    EXPECT_FALSE(manager->getActionState(0).isDown(walkAction));

    EXPECT_EQ(screenWidth(), 64);
    EXPECT_EQ(screenHeight(), 48);
    EXPECT_EQ(screenAspectRatio(), 64.0 / 48.0);
    // Pixel 16,12 in the 64x48 window becomes x = 16/64 = 0.25 and y = 1 - 12/48 = 0.75, so the
    // normalised y grows upward from the bottom edge.
    EXPECT_EQ(manager->getInputHistory().getCurrent().getPixelPosition(), Math::IntPoint(16, 12));
    EXPECT_EQ(manager->getInputHistory().getMousePosition(), Math::Vector2(0.25, 0.75));

    SDL_Event release = keyEvent(SDLK_SPACE, false);
    ASSERT_EQ(SDL_PushEvent(&release), 0);
    deliverEvents(*manager);
    manager->beginStep();
    EXPECT_TRUE(manager->getActionState(0).wasReleased(jumpAction));
}

// write puts out one line per binding, in binding order and with both move_left bindings kept.
// Reading that text into a fresh mapper and writing again must give the same text.
TEST_F(InputWithVideo, KeyBindingsSurviveWritingAndReading) {
    InputMapper mapper;
    mapper.bindKey(moveLeftAction, SDLK_a, false);
    mapper.bindKey(moveLeftAction, SDLK_LEFT, false);
    mapper.bindKey(jumpAction, SDLK_SPACE, false);
    mapper.bindKey(walkAction, SDLK_LSHIFT, true);
    std::stringstream text;
    mapper.write(text);
    EXPECT_EQ(text.str(),
              "move_left < name: {a} type: {key} >\n"
              "move_left < name: {left} type: {key} >\n"
              "jump < name: {space} type: {key} >\n"
              "walk < invert: 1 name: {left shift} type: {key} >\n");

    InputMapper copy;
    FileInputMapping::applyStream(text, copy, std::shared_ptr<Joystick>());
    std::ostringstream again;
    copy.write(again);
    EXPECT_EQ(again.str(), text.str());
}

}  // namespace
