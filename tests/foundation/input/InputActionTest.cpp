// Bindings of every kind: their mapping lines read and written, and the
// digital and analog values they derive from scripted input.
#include <gtest/gtest.h>

#include <sstream>

#include "InputTestSupport.h"
#include "foundation/input/InputActionTable.h"
#include "foundation/input/InputAxisAction.h"
#include "foundation/input/InputButtonAction.h"
#include "foundation/input/InputHatAction.h"
#include "foundation/input/InputKeyAction.h"
#include "foundation/input/InputMouseButtonAction.h"
#include "foundation/input/InputWheelAction.h"
#include "foundation/input/MouseButtons.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"

namespace {

using namespace Project;
using namespace Project::Input;
using namespace InputTest;

struct LineCase {
    const char* line;
    int type;
};

// Every kind but the key (whose line carries SDL's key name: see the GL test)
// reads its line and writes exactly that line back.
TEST(InputActionLine, EveryKindWritesBackTheLineItWasReadFrom) {
    const LineCase cases[] = {
        {"< index: 3 type: {button} >", buttonActionType},
        {"< index: 0 invert: 1 offValue: -1 onValue: 0.5 type: {button} >", buttonActionType},
        {"< endValue: 1 index: 0 startValue: 0 type: {axis} >", axisActionType},
        {"< deadzone: 0.15 endValue: -1 index: 2 offValue: 0.25 startValue: 1 type: {axis} >", axisActionType},
        {"< dir: {up} dir: {left} index: 1 type: {hat} >", hatActionType},
        {"< dir: {right} dir: {up} dir: {left} dir: {down} index: 0 invert: 1 type: {hat} >", hatActionType},
        {"< index: 0 type: {mouse_button} >", mouseButtonActionType},
        {"< index: 2 invert: 1 onValue: 0.75 type: {mouse_button} >", mouseButtonActionType},
        {"< index: 1 type: {wheel} >", wheelActionType},
        {"< index: 0 offValue: 2 onValue: -3 type: {wheel} >", wheelActionType},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        std::shared_ptr<InputAction> action = parseLine(c.line);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->getType(), c.type);
        EXPECT_EQ(lineOf(*action), c.line);
    }
}

TEST(InputActionLine, ReadsFieldsAndAppliesDefaultsAndBounds) {
    std::shared_ptr<InputAction> axis = parseLine("< type: {axis} index: 4 deadzone: 0.2 >");
    ASSERT_TRUE(axis);
    const InputAxisAction& a = dynamic_cast<const InputAxisAction&>(*axis);
    EXPECT_EQ(a.getAxis(), 4);
    EXPECT_EQ(a.getStartValue(), 0.0);
    EXPECT_EQ(a.getEndValue(), 1.0);
    EXPECT_EQ(a.getDeadZone(), 0.2);
    EXPECT_EQ(a.getOffValue(), 0.0);
    EXPECT_EQ(a.getOnValue(), 1.0);

    // A negative index is raised to 0; a mouse button above 2 lowered to 2.
    EXPECT_EQ(dynamic_cast<InputButtonAction&>(*parseLine("< index: -5 type: {button} >")).getButton(), 0);
    EXPECT_EQ(dynamic_cast<InputMouseButtonAction&>(*parseLine("< index: 7 type: {mouse_button} >")).getButton(), 2);
    // A key given by index alone is clamped into 0..322.
    EXPECT_EQ(dynamic_cast<InputKeyAction&>(*parseLine("< index: 400 type: {key} >")).getKey(), 322);
    EXPECT_EQ(dynamic_cast<InputKeyAction&>(*parseLine("< index: 97 name: {} type: {key} >")).getKey(), 97);
    // Any index above 0 is a wheel-up binding.
    EXPECT_TRUE(dynamic_cast<InputWheelAction&>(*parseLine("< index: 9 type: {wheel} >")).isUp());

    // A direction that names none is ignored; a repeated one adds nothing.
    std::shared_ptr<InputAction> hat = parseLine("< type: {hat} dir: {sideways} dir: {down} dir: {down} >");
    ASSERT_TRUE(hat);
    EXPECT_EQ(lineOf(*hat), "< dir: {down} index: 0 type: {hat} >");
}

TEST(InputActionLine, BuildsNothingForUnknownOrMissingTypesAndUnknownKeyNames) {
    const char* lines[] = {
        "< index: 1 >",
        "< type: {Key} index: 1 >",
        "< type: {null} >",
        "< type: {joystick} index: 1 >",
        // Without SDL video no key name is known; with it "no such key" is none.
        "< name: {no such key} type: {key} >",
        "",
        "type: {wheel}",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(parseLine(line));
    }
}

TEST(InputActionLine, ReadsOneTableAndLeavesTheRestOfTheStream) {
    // Text joined to the closing '>' is left for the next read.
    std::istringstream in("junk\n< type: {wheel} index: 1 >jump < type: {button} index: 4");
    std::shared_ptr<InputAction> first = parseInputAction(in);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getType(), wheelActionType);
    std::string next;
    in >> next;
    EXPECT_EQ(next, "jump");
    // A table that never closes ends with the stream, keeping what it read.
    std::shared_ptr<InputAction> second = parseInputAction(in);
    ASSERT_TRUE(second);
    EXPECT_EQ(dynamic_cast<InputButtonAction&>(*second).getButton(), 4);

    // Unknown words are passed over; a table may span lines.
    std::shared_ptr<InputAction> spread = parseLine("<\n  colour: type:\n {mouse_button}\n index: 1 >");
    ASSERT_TRUE(spread);
    EXPECT_EQ(lineOf(*spread), "< index: 1 type: {mouse_button} >");
}

// The line is the level files' property-table form: the general table reads
// what the binding writes and writes what the binding reads.
TEST(InputActionLine, IsThePropertyTableForm) {
    const std::string line = "< deadzone: 0.15 endValue: -1 index: 2 offValue: 0.25 startValue: 1 type: {axis} >";
    Property::PropertyTable table;
    table.addDouble("deadzone:", 0.0);
    table.addDouble("endValue:", 0.0);
    table.addInt("index:", 0);
    table.addDouble("offValue:", 0.0);
    table.addDouble("startValue:", 0.0);
    table.addString("type:", "");
    std::istringstream in(line);
    table.read(in, "");
    std::ostringstream out;
    table.write(out, "");
    EXPECT_EQ(out.str(), line);

    Property::PropertyTable mouse;
    mouse.addBool("invert:", true);
    mouse.addInt("index:", 1);
    mouse.addDouble("onValue:", 0.5);
    mouse.addString("type:", "mouse_button");
    std::ostringstream general;
    mouse.write(general, "");
    std::shared_ptr<InputAction> action = parseLine(general.str());
    ASSERT_TRUE(action);
    EXPECT_EQ(lineOf(*action), general.str());
}

TEST(JoystickActions, ButtonAndHatFollowTheJoystickWithInvert) {
    std::shared_ptr<FakeJoystick> pad = std::make_shared<FakeJoystick>();
    InputButtonAction button(pad, 3, false, 0.0, 1.0);
    InputButtonAction inverted(pad, 3, true, -1.0, 2.0);
    EXPECT_FALSE(button.isDown());
    EXPECT_TRUE(inverted.isDown());
    EXPECT_EQ(inverted.getValue(), 2.0);
    pad->buttons[3] = true;
    EXPECT_TRUE(button.isDown());
    EXPECT_EQ(button.getValue(), 1.0);
    EXPECT_FALSE(inverted.isDown());
    EXPECT_EQ(inverted.getValue(), -1.0);

    HatDirectionSet upLeft;
    upLeft.add(hatUp);
    upLeft.add(hatLeft);
    InputHatAction hat(pad, 0, upLeft, false, 0.0, 1.0);
    const struct {
        uint8_t bits;
        bool down;
    } hatCases[] = {{0, false},
                    {SDL_HAT_UP, true},
                    {SDL_HAT_RIGHT, false},
                    {SDL_HAT_LEFTDOWN, true},
                    {SDL_HAT_RIGHTDOWN, false}};
    for (const auto& c : hatCases) {
        pad->hats[0] = HatDirectionSet(c.bits);
        EXPECT_EQ(hat.isDown(), c.down) << int(c.bits);
    }
}

TEST(JoystickActions, AxisMapsItsRangeOntoOffAndOn) {
    std::shared_ptr<FakeJoystick> pad = std::make_shared<FakeJoystick>();
    // A reversed range inverts the axis; positions beyond it give its ends.
    InputAxisAction axis(pad, 1, 1.0, -1.0, 0.2, 0.0, 1.0);
    const struct {
        double position;
        double value;
        bool down;
    } cases[] = {{1.0, 0.0, true}, {-1.0, 1.0, true}, {0.0, 0.5, true}, {0.5, 0.25, true},
                 {3.0, 0.0, false}, {-2.0, 1.0, false}};
    for (const auto& c : cases) {
        pad->axes[1] = c.position;
        EXPECT_EQ(axis.getValue(), c.value) << c.position;
        EXPECT_EQ(axis.isDown(), c.down) << c.position;
    }
    EXPECT_EQ(pad->lastDeadZone, 0.2);

    // A range of one point is a threshold, never a division by zero.
    InputAxisAction point(pad, 1, 0.5, 0.5, 0.0, -1.0, 1.0);
    pad->axes[1] = 0.5;
    EXPECT_TRUE(point.isDown());
    EXPECT_EQ(point.getValue(), 1.0);
    pad->axes[1] = 0.4;
    EXPECT_FALSE(point.isDown());
    EXPECT_EQ(point.getValue(), -1.0);
}

TEST(JoystickActions, AreValidOnlyWhileTheirJoystickLives) {
    std::shared_ptr<FakeJoystick> pad = std::make_shared<FakeJoystick>();
    pad->buttons[0] = true;
    InputButtonAction button(pad, 0, false, 0.0, 1.0);
    InputAxisAction axis(pad, 0, 0.0, 1.0, 0.0, 0.0, 1.0);
    std::shared_ptr<InputAction> copy = button.clone();
    EXPECT_TRUE(button.isValid());
    EXPECT_TRUE(copy->isDown());  // the copy shares the joystick reference
    pad.reset();
    EXPECT_FALSE(button.isValid());
    EXPECT_FALSE(copy->isValid());
    EXPECT_FALSE(axis.isValid());
    EXPECT_FALSE(button.isDown());
    EXPECT_FALSE(axis.isDown());
    EXPECT_EQ(axis.getValue(), 0.0);
    // Read from a line, a joystick binding has no joystick yet.
    EXPECT_FALSE(parseLine("< index: 1 type: {hat} dir: {up} >")->isValid());
}

TEST(KeyAndMouseActions, FollowTheManagersStateWithInvert) {
    InputKeyAction key(SDLK_SPACE, false, 0.0, 1.0);
    InputKeyAction notKey(SDLK_SPACE, true, 0.0, 1.0);
    InputMouseButtonAction right(2, false, 0.0, 1.0);
    InputMouseButtonAction outside(5, false, 0.0, 1.0);
    EXPECT_FALSE(key.isDown());  // no manager: nothing is held

    ManagerScope manager;
    EXPECT_TRUE(notKey.isDown());
    manager->handleEvent(keyEvent(SDLK_SPACE, true));
    EXPECT_TRUE(key.isDown());  // keys count the moment their event arrives
    EXPECT_FALSE(notKey.isDown());
    manager->handleEvent(keyEvent(SDLK_SPACE, false));
    // Released before a step's bindings looked: the tap is down for that
    // step, and up from the next.
    EXPECT_TRUE(key.isDown());
    manager->beginStep();
    EXPECT_FALSE(key.isDown());
    EXPECT_TRUE(notKey.isDown());

    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_RIGHT, true));
    EXPECT_FALSE(right.isDown());  // mouse buttons count from the next update
    manager->pollInput();
    EXPECT_TRUE(right.isDown());
    EXPECT_EQ(right.getValue(), 1.0);
    EXPECT_FALSE(outside.isDown());
}

TEST(WheelAction, IsDownForOneEvaluationPerMovementInItsDirection) {
    ManagerScope manager;
    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELUP, true));
    manager->pollInput();
    // Bound after the wheel moved: that movement does not count.
    InputWheelAction up(true, 0.0, 1.0);
    InputWheelAction down(false, 0.0, 1.0);
    EXPECT_FALSE(up.isDown());

    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELUP, true));
    manager->pollInput();
    EXPECT_TRUE(up.isDown());
    EXPECT_FALSE(down.isDown());
    EXPECT_EQ(up.getValue(), 1.0);
    up.update();
    down.update();
    EXPECT_FALSE(up.isDown());

    manager->handleEvent(mouseButtonEvent(SDL_BUTTON_WHEELDOWN, true));
    manager->pollInput();
    EXPECT_TRUE(down.isDown());
    EXPECT_FALSE(up.isDown());

    // A clone starts from the counter of its making, not the original's.
    std::shared_ptr<InputAction> copy = down.clone();
    EXPECT_FALSE(copy->isDown());
}

TEST(InputActionNames, DisplayNamesAndTypeNames) {
    EXPECT_EQ(InputMouseButtonAction(0, false, 0, 1).getDisplayName(), "Mouse Left");
    EXPECT_EQ(InputMouseButtonAction(1, false, 0, 1).getDisplayName(), "Mouse Middle");
    EXPECT_EQ(InputMouseButtonAction(2, true, 0, 1).getDisplayName(), "Mouse Right");
    EXPECT_EQ(mouseButtonName(3), "");
    EXPECT_EQ(mouseButtonName(-1), "");
    EXPECT_EQ(InputWheelAction(true, 0, 1).getDisplayName(), "Wheel Up");
    EXPECT_EQ(InputWheelAction(false, 0, 1).getDisplayName(), "Wheel Down");
    // Controller bindings are shown by their kind and index, so that a
    // controls page can show one read from a mapping file.
    EXPECT_EQ(InputButtonAction(std::weak_ptr<Joystick>(), 1, false, 0, 1).getDisplayName(), "Controller Button 1");
    EXPECT_EQ(InputAxisAction(std::weak_ptr<Joystick>(), 2, -1, 1, 0, 0, 1).getDisplayName(), "Controller Axis 2");
    EXPECT_EQ(InputHatAction(std::weak_ptr<Joystick>(), 0, HatDirectionSet(), false, 0, 1).getDisplayName(),
              "Controller Hat 0");

    EXPECT_EQ(inputActionTypeName(4), "mouse_button");
    EXPECT_EQ(inputActionTypeName(6), "null");
    EXPECT_EQ(inputActionTypeName(-1), "null");
    EXPECT_EQ(inputActionTypeFromName("hat"), hatActionType);
    EXPECT_EQ(inputActionTypeFromName("null"), noActionType);

    EXPECT_EQ(hatDirectionFromName("left"), hatLeft);
    EXPECT_EQ(hatDirectionFromName("Left"), hatNoDirection);
    EXPECT_EQ(hatDirectionName(hatDown), "down");
    EXPECT_EQ(hatDirectionName(4), "");
    EXPECT_EQ(hatDirectionMask(hatRight), SDL_HAT_RIGHT);
    EXPECT_EQ(hatDirectionMask(hatNoDirection), 0);
}

}  // namespace
