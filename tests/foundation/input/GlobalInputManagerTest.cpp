// The input manager fed with scripted SDL events, the mappers it evaluates
// every step, and mapping files read and written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/input/FileInputMapping.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputAxisAction.h"
#include "foundation/input/InputMouseButtonAction.h"
#include "foundation/input/InputWheelAction.h"
#include "foundation/misc/FileProblemReport.h"
#include "InputTestSupport.h"

namespace {

using namespace Project;
using namespace Project::Input;
using namespace InputTest;

const std::string fixtures = std::string(PROJECT_FIXTURE_DIR) + "/input/";

std::string mappingText(const InputMapper& mapper) {
    std::ostringstream out;
    mapper.write(out);
    return out.str();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code ec;
        path = std::filesystem::temp_directory_path(ec) /
               ("input-test-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path, ec);
        std::filesystem::create_directories(path, ec);
    }
    ~TemporaryFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }

    std::filesystem::path path;
};

TEST(InputEvents, KeysCountAtOnceMouseButtonsAtTheNextUpdate) {
    ManagerScope manager;
    InputMapper& mapper = *manager->getMapper(0);
    mapper.bindKey(jumpAction, SDLK_SPACE, false);
    mapper.bindAction(fireAction, InputMouseButtonAction(0, false, 0.0, 1.0));

    manager->handleEvent(keyEvent(SDLK_SPACE, true));
    EXPECT_TRUE(manager->getKeyState().isDown(SDLK_SPACE));
    manager->beginStep();
    EXPECT_TRUE(manager->getActionState(0).wasPressed(jumpAction));
    manager->handleEvent(keyEvent(SDLK_SPACE, false));
    manager->beginStep();
    EXPECT_TRUE(manager->getActionState(0).wasReleased(jumpAction));

    // A click is applied by the update at the end of one step and seen by
    // the bindings of the next.
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_LEFT, true));
    manager->beginStep();
    EXPECT_FALSE(manager->getActionState(0).isDown(fireAction));
    EXPECT_TRUE(manager->getInputHistory().wasPressed(0));
    manager->beginStep();
    EXPECT_TRUE(manager->getActionState(0).isDown(fireAction));
    EXPECT_FALSE(manager->getInputHistory().wasPressed(0));
    EXPECT_TRUE(manager->getInputHistory().isDown(0));

    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_LEFT, false));
    manager->pollInput();
    EXPECT_TRUE(manager->getInputHistory().wasReleased(0));

    // Pressed and released between two updates: the button flags end up,
    // and only the update's changes keep the click.
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_MIDDLE, true));
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_MIDDLE, false));
    manager->pollInput();
    EXPECT_FALSE(manager->getInputHistory().isDown(1));
    EXPECT_FALSE(manager->getInputHistory().wasPressed(1));
    EXPECT_EQ(2u, manager->getInputHistory().getButtonChanges().size());

    // Key codes outside SDL's range change nothing.
    manager->handleEvent(keyEvent(400, true));
    EXPECT_FALSE(manager->getKeyState().isDown(400));
}

// A tap, its press and release both between two steps (a quick key, a
// touchpad click), is one press of one step for the bindings: down at the
// step that first looks, up at the next; a key at once, a mouse button at
// the step after the update that applied it. What the menus or the paused
// game took (a poll without a step) is not carried into play.
TEST(InputEvents, ATapBetweenTwoStepsIsAPressOfOneStep) {
    struct Case {
        const char* name;
        bool mouse;
        bool pollBetween;     // a poll without bindings comes after the tap
        int stepsBeforeDown;  // steps whose bindings still see it up
        bool seen;
    };
    const Case cases[] = {
        {"key", false, false, 0, true},
        {"mouse button", true, false, 1, true},
        {"key taken by a menu", false, true, 0, false},
        {"mouse button taken by a menu", true, true, 0, false},
    };
    for (const Case& c : cases) {
        ManagerScope manager;
        InputMapper& mapper = *manager->getMapper(0);
        mapper.bindKey(activateAction, SDLK_e, false);
        mapper.bindAction(activateAction, InputMouseButtonAction(2, false, 0.0, 1.0));
        manager->beginStep();
        if (c.mouse) {
            manager->handleEvent(mouseButtonEvent(SDL_BUTTON_RIGHT, true));
            manager->handleEvent(mouseButtonEvent(SDL_BUTTON_RIGHT, false));
        } else {
            manager->handleEvent(keyEvent(SDLK_e, true));
            manager->handleEvent(keyEvent(SDLK_e, false));
        }
        if (c.pollBetween) manager->pollInput();
        for (int step = 0; step < c.stepsBeforeDown; ++step) {
            manager->beginStep();
            EXPECT_FALSE(manager->getActionState(0).isDown(activateAction)) << c.name << " step " << step;
        }
        manager->beginStep();
        EXPECT_EQ(c.seen, manager->getActionState(0).wasPressed(activateAction)) << c.name;
        manager->beginStep();
        EXPECT_FALSE(manager->getActionState(0).isDown(activateAction)) << c.name;
        EXPECT_EQ(c.seen, manager->getActionState(0).wasReleased(activateAction)) << c.name;
        manager->beginStep();
        EXPECT_FALSE(manager->getActionState(0).wasReleased(activateAction)) << c.name;
    }
}

TEST(InputEvents, WheelCountsStepsAndReleasesOfOtherButtonsChangeNothing) {
    ManagerScope manager;
    InputStateHistory& history = manager->getInputHistory();
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELUP, true));
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELUP, true));
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELDOWN, true));
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELUP, false));
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELDOWN, false));
    manager->handleEvent(mouseButtonEvent(9, true));
    manager->pollInput();
    EXPECT_EQ(history.getCurrent().getWheelCounter(), 1);
    EXPECT_EQ(history.getPrevious().getWheelCounter(), 0);
    EXPECT_TRUE(history.wheelMovedUp());
    for (int button = 0; button < 3; ++button) EXPECT_FALSE(history.isDown(button));
    manager->pollInput();
    EXPECT_FALSE(history.wheelMovedUp());
}

TEST(InputEvents, MotionSetsThePixelPositionAndTheMapperMapsTheNormalisedOne) {
    ManagerScope manager;
    InputStateHistory& history = manager->getInputHistory();
    manager->handleEvent(mouseMotionEvent(30, 40));
    manager->pollInput();
    EXPECT_EQ(history.getCurrent().getPixelPosition(), Math::IntPoint(30, 40));
    // No window here: nothing to normalise against (see the GL test).
    EXPECT_EQ(history.getMousePosition(), Math::Vector2(0.0, 0.0));

    struct Doubler : ScreenPositionMapper {
        Math::Vector2 mapScreenPosition(const Math::Vector2& p) const override {
            return Math::Vector2(p.x() * 2.0 + 1.0, p.y() * 2.0 - 1.0);
        }
    };
    std::shared_ptr<Doubler> camera = std::make_shared<Doubler>();
    manager->setScreenPositionMapper(camera);
    EXPECT_EQ(history.getMousePosition(), Math::Vector2(1.0, -1.0));
    camera.reset();
    EXPECT_EQ(history.getMousePosition(), Math::Vector2(0.0, 0.0));
}

TEST(InputMapper, ActionsAreDownWhenAnyBindingIsAxesSumTheirBindings) {
    ManagerScope manager;
    std::shared_ptr<FakeJoystick> pad = std::make_shared<FakeJoystick>();
    InputMapper& mapper = *manager->getMapper(0);

    mapper.update();
    for (int action = 0; action < gameActionCount; ++action) EXPECT_FALSE(mapper.getState().isDown(action));
    EXPECT_EQ(mapper.getState().getAxis(lookXAxis), 0.0);

    mapper.bindAction(fireAction, InputMouseButtonAction(0, false, 0.0, 1.0));
    mapper.bindAction(fireAction, InputWheelAction(true, 0.0, 1.0));
    mapper.bindAxis(lookXAxis, InputAxisAction(pad, 0, -1.0, 1.0, 0.0, -1.0, 1.0));
    mapper.bindAxis(lookXAxis, InputMouseButtonAction(2, false, 0.0, 0.25));
    pad->axes[0] = 0.5;
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_RIGHT, true));
    manager->pollInput();
    mapper.update();
    EXPECT_EQ(mapper.getState().getAxis(lookXAxis), 0.75);

    // The button is down, so the wheel is not asked, but it is still updated
    // and so does not report this movement at the next evaluation.
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_LEFT, true));
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELUP, true));
    manager->pollInput();
    mapper.update();
    EXPECT_TRUE(mapper.getState().wasPressed(fireAction));
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_LEFT, false));
    manager->pollInput();
    mapper.update();
    EXPECT_TRUE(mapper.getState().wasReleased(fireAction));

    // The wheel binding alone: down for exactly one evaluation per step.
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELUP, true));
    manager->pollInput();
    mapper.update();
    EXPECT_TRUE(mapper.getState().isDown(fireAction));
    mapper.update();
    EXPECT_FALSE(mapper.getState().isDown(fireAction));

    // A binding whose joystick is gone is dropped at the next update.
    pad.reset();
    mapper.update();
    EXPECT_EQ(mapper.getState().getAxis(lookXAxis), 0.25);
    EXPECT_EQ(mappingText(mapper),
              "fire < index: 0 type: {mouse_button} >\n"
              "fire < index: 1 type: {wheel} >\n"
              "look_x < index: 2 onValue: 0.25 type: {mouse_button} >\n");

    mapper.clearAction(fireAction);
    mapper.clearAxis(lookXAxis);
    EXPECT_EQ(mappingText(mapper), "");
}

TEST(MappingFile, IsReadWordByWord) {
    ManagerScope manager;
    ASSERT_TRUE(manager->loadMappingFile(fixtures + "mixed.ini", 0));
    InputMapper& mapper = *manager->getMapper(0);
    // An unknown id drops its binding; a '#' word comments out the rest of
    // its line; a stray word takes the next line's table with it; a table
    // may span lines.
    EXPECT_EQ(mappingText(mapper),
              "jump < index: 0 type: {mouse_button} >\n"
              "weapon_aim < index: 4 type: {button} >\n"
              "fire < index: 2 type: {mouse_button} >\n"
              "zoom_out < index: 0 type: {wheel} >\n"
              "walk < index: 1 type: {wheel} >\n"
              "look_x < endValue: 1 index: 0 offValue: -1 startValue: -1 type: {axis} >\n"
              "look_y < index: 0 onValue: 0.5 type: {mouse_button} >\n");

    // With no controller open the joystick bindings are not asked (the axis
    // does not read the binding's off value), but they stay the player's and
    // are written back.
    const std::string loaded = mappingText(mapper);
    manager->beginStep();
    EXPECT_EQ(mapper.getState().getAxis(lookXAxis), 0.0);
    EXPECT_FALSE(mapper.getState().isDown(weaponAimAction));
    EXPECT_EQ(mappingText(mapper), loaded);

    // Loading again adds every binding a second time; the action is still
    // simply down.
    ASSERT_TRUE(manager->loadMappingFile(fixtures + "mixed.ini", 0));
    int jumpBindings = 0;
    for (Iterator::Iterator<InputMapper::ActionRef> it = mapper.getActions(jumpAction); it.hasNext(); it.next()) {
        ++jumpBindings;
    }
    EXPECT_EQ(jumpBindings, 2);
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_LEFT, true));
    manager->beginStep();
    manager->beginStep();
    EXPECT_TRUE(manager->getActionState(0).isDown(jumpAction));
    EXPECT_EQ(manager->getActionState(0).getAxis(lookYAxis), 1.0);

    manager->clearMapper(0);
    EXPECT_EQ(mappingText(mapper), "");
}

TEST(MappingFile, JoystickBindingsTakeTheGivenJoystick) {
    std::shared_ptr<FakeJoystick> pad = std::make_shared<FakeJoystick>();
    ManagerScope manager;
    InputMapper mapper;
    ASSERT_TRUE(FileInputMapping(fixtures + "mixed.ini").applyTo(mapper, pad));
    EXPECT_EQ(FileInputMapping(fixtures + "mixed.ini").getName(), "mixed");
    pad->buttons[4] = true;
    pad->axes[0] = 0.5;
    mapper.update();
    EXPECT_TRUE(mapper.getState().isDown(weaponAimAction));
    EXPECT_EQ(mapper.getState().getAxis(lookXAxis), 0.5);
}

TEST(MappingFile, ABadValueCostsOnlyItsOwnBinding) {
    ManagerScope manager;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(manager->loadMappingFile(fixtures + "broken.ini", 0));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(mappingText(*manager->getMapper(0)),
              "jump < index: 0 type: {mouse_button} >\n"
              "walk < index: 1 type: {mouse_button} >\n");
    // The player learns which binding was skipped and why.
    EXPECT_NE(std::string::npos, told.find(fixtures + "broken.ini: line 2: fire: its binding cannot be read")) << told;
}

TEST(MappingFile, ANumberThatDoesNotParseRefusesItsBinding) {
    // Out of range, not a number, or past the double range: each refuses
    // the whole binding, named by its line, and the next one still binds.
    for (const char* value : {"index: 99999999999", "offValue: nan", "onValue: 1e999", "index: -nan"}) {
        SCOPED_TRACE(value);
        InputMapper mapper;
        std::istringstream text(std::string("# players' own file\n\nfire < type: {mouse_button} ") + value +
                                " invert: 1 >\njump < index: 1 type: {mouse_button} >\n");
        std::ostringstream told;
        {
            Misc::FileProblemReport report("pad.ini", told);
            FileInputMapping::applyStream(text, mapper, nullptr, &report);
        }
        EXPECT_EQ(mappingText(mapper), "jump < index: 1 type: {mouse_button} >\n");
        EXPECT_EQ(told.str(), "pad.ini: line 3: fire: its binding cannot be read\n");
    }
}

TEST(MappingFile, MissingOrUnreadableFilesBindNothing) {
    ManagerScope manager;
    TemporaryFolder folder;
    EXPECT_FALSE(manager->loadMappingFile(folder.file("absent.ini"), 0));
    EXPECT_FALSE(manager->loadMappingFile(folder.path.string(), 0));
    EXPECT_FALSE(manager->loadMappingFile(fixtures + "mixed.ini", 1));  // no such slot
    EXPECT_EQ(mappingText(*manager->getMapper(0)), "");

    // An empty file is read and binds nothing.
    std::ofstream(folder.file("empty.ini")).close();
    EXPECT_TRUE(manager->loadMappingFile(folder.file("empty.ini"), 0));
    EXPECT_EQ(mappingText(*manager->getMapper(0)), "");
}

TEST(MappingFile, WrittenMappingReadsBackToTheSameBindings) {
    ManagerScope manager;
    TemporaryFolder folder;
    std::shared_ptr<FakeJoystick> pad = std::make_shared<FakeJoystick>();
    InputMapper mapper;
    ASSERT_TRUE(FileInputMapping(fixtures + "mixed.ini").applyTo(mapper, pad));
    const std::string path = folder.file("fileInputMapping0.ini");
    {
        std::ofstream old(path);
        old << "an older mapping that is replaced whole\n";
    }
    ASSERT_TRUE(mapper.writeFile(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(readFile(path), mappingText(mapper));

    InputMapper copy;
    ASSERT_TRUE(FileInputMapping(path).applyTo(copy, pad));
    EXPECT_EQ(mappingText(copy), mappingText(mapper));

    // A folder that does not exist: nothing is written, nothing is left.
    EXPECT_FALSE(mapper.writeFile(folder.file("missing/mapping.ini")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("missing")));
}

TEST(GlobalInputManager, SlotsAndJoysticksAreBounded) {
    GlobalInputManager none(0);
    EXPECT_EQ(none.getPlayerCount(), 1);
    GlobalInputManager two(2);
    EXPECT_NE(two.getMapper(1), nullptr);
    EXPECT_EQ(two.getMapper(2), nullptr);
    EXPECT_EQ(two.getMapper(-1), nullptr);
    EXPECT_FALSE(two.getActionState(5).isDown(jumpAction));
    EXPECT_EQ(two.getJoystickCount(), 0);
    EXPECT_FALSE(two.getJoystick(0));
    two.setPlayerJoystick(3, 1);
    EXPECT_FALSE(two.getPlayerJoystick(1));
    EXPECT_FALSE(two.getPlayerJoystick(7));
}

}  // namespace
