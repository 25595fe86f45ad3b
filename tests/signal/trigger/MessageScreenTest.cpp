// Message screens built by the level loader: when they show, how they type,
// and how a queued screen steps through its texts by its inputs, by
// "MessageIndex" and by itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/setting/SettingValue.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "signal/trigger/MessageScreenFactory.h"
#include "signal/trigger/MessageScreenQueued.h"
#include "signal/trigger/MessageScreenSingle.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::ScriptedSender;
using TWObject::MessageScreenQueued;
using TWObject::MessageScreenSingle;

namespace {

// Each overload wraps its argument in a SettingHandle for setProperty, chosen by the argument's
// type: value(7) gives an int setting, value(2.0) a double and value(std::string("Changed")) a
// text.
Setting::SettingHandle value(int number) { return Setting::SettingHandle(Setting::SettingValue(number)); }
Setting::SettingHandle value(double number) { return Setting::SettingHandle(Setting::SettingValue(number)); }
Setting::SettingHandle value(const std::string& text) { return Setting::SettingHandle(Setting::SettingValue(text)); }

// Sender 1 shows screen 2; senders 3 and 4 drive the "next" and "previous"
// inputs of the queued screen 5; screen 6 has no input.
std::string screenLevel(const std::string& queuedProps, int queuedPropCount) {
    // The queued screen's numProps is queuedPropCount + 1 because its Messages list counts as one
    // property; the caller's extra properties are appended after it as tab-led lines. For example,
    // load("\t{MessageIndexWrap} 0\n", 1) declares 2 properties. Screen 6 has no receiver wired to
    // it.
    return "mapSize: (1024,768)\n"
           "type: {TestSender}\n"
           "obj: 1 < numProps: 1 >\n\t{receiver} 1\n{receiver} 2\n{}\n"
           "obj: 3 < numProps: 1 >\n\t{receiver} 1\n{receiver} 5\n{Next}\n"
           "obj: 4 < numProps: 1 >\n\t{receiver} 1\n{receiver} 5\n{previous}\n"
           "type: {MessageScreenSingle}\n"
           "obj: 2 < numProps: 1 shape: < point: (100,100) point: (300,200) shape: {abox} > >\n"
           "\t{Message} {Hello there}\n"
           "obj: 6 < numProps: 2 shape: < point: (400,100) point: (600,200) shape: {abox} > >\n"
           "\t{Message} {Always}\n\t{Progressive} 0\n"
           "type: {MessageScreenQueued}\n"
           "obj: 5 < numProps: " +
           std::to_string(queuedPropCount + 1) +
           " shape: < point: (100,300) point: (300,400) shape: {abox} > >\n"
           "\t{Messages} 3\n{Messages} {one}\n{Messages} {two}\n{Messages} {three}\n" +
           queuedProps;
}

// Loads the screen level into a headless level and keeps the single screen 2 and the queued screen
// 5 for the tests.
class MessageScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 100 ms per character is the base typing speed that the delay and character-count checks
        // below are worked from; 1000 ms is the auto-advance wait.
        level.set("message.screen.msPerCharacter", 100.0);
        level.set("message.screen.autoAdvanceTime", 1000.0);
        // Sender objects come from ScriptedSender, whose on flag the tests set by hand; message
        // screens come from the real factory.
        level.setFactory("SignalComponent", LevelTest::makes<ScriptedSender>());
        level.setFactory("DisplayObject", &TWObject::createMessageScreen);
    }

    // ASSERT_TRUE in a void helper returns only from the helper, so a test whose load fails goes
    // on with null screens.
    void load(const std::string& queuedProps = std::string(), int count = 0) {
        level.load(screenLevel(queuedProps, count));
        single = level.object<MessageScreenSingle>(2);
        queued = level.object<MessageScreenQueued>(5);
        ASSERT_TRUE(single && queued && level.object<MessageScreenSingle>(6));
    }

    // Switches the sender on for one step and off for another, so the next pulse starts from off
    // again and is seen as a new change.
    void pulse(std::uint32_t sender) {
        level.object<ScriptedSender>(sender)->on = true;
        level.step();
        level.object<ScriptedSender>(sender)->on = false;
        level.step();
    }

    HeadlessLevel level;
    std::shared_ptr<MessageScreenSingle> single;
    std::shared_ptr<MessageScreenQueued> queued;
};

TEST_F(MessageScreenTest, AScreenShowsWhileItsInputIsOnAndTypesOnlyThen) {
    load();
    // One step of 250 ms.
    level.step(1, 250);
    // Nothing wired: always shown, here all at once.
    EXPECT_TRUE(level.object<MessageScreenSingle>(6)->isScreenVisible());
    EXPECT_TRUE(level.object<MessageScreenSingle>(6)->getSequencer().getText().empty());
    // Wired and off: hidden, and the typing waits.
    EXPECT_FALSE(single->isScreenVisible());
    EXPECT_EQ(0, single->getSequencer().getCharacterCount());

    level.object<ScriptedSender>(1)->on = true;
    level.step(1, 250);
    EXPECT_TRUE(single->isScreenVisible());
    // At 100 ms a character, 250 ms types 2 characters.
    EXPECT_EQ(2, single->getSequencer().getCharacterCount());
    level.object<ScriptedSender>(1)->on = false;
    level.step(1, 250);
    // With the input off again, the 250 ms step types nothing and the count stays at 2.
    EXPECT_EQ(2, single->getSequencer().getCharacterCount());
    level.object<ScriptedSender>(1)->on = true;
    level.step(1, 100);
    // Another 100 ms with the input on brings the count to 3.
    EXPECT_EQ(3, single->getSequencer().getCharacterCount());
}

TEST_F(MessageScreenTest, PropertiesChangeTheSpeedAndTheText) {
    load();
    // The delay starts from the 100 ms setting; a speed factor of 2 divides it: 100 / 2 = 50.
    EXPECT_EQ(100, single->getCharacterDelay().getMilliseconds());
    single->setProperty("textspeedfactor", value(2.0));
    EXPECT_EQ(50, single->getCharacterDelay().getMilliseconds());
    // The factor also reaches the sequencer, not just the screen's stored delay.
    EXPECT_EQ(50, single->getSequencer().getCharacterDelay().getMilliseconds());
    // Limited to 0.5 to 5.
    queued->setProperty("TEXTSPEEDFACTOR", value(10.0));
    EXPECT_EQ(20, queued->getSequencer().getCharacterDelay().getMilliseconds());

    single->setProperty("Message", value(std::string("Changed")));
    // Setting Message replaces the text in the sequencer.
    EXPECT_EQ("Changed", single->getSequencer().getText());
}

TEST_F(MessageScreenTest, TheQueuedScreenStepsByItsInputsAndByIndex) {
    // Wrap is off here. Each pulse on sender 3 asks for the next text, and each pulse on sender 4
    // for the previous one.
    load("\t{MessageIndexWrap} 0\n", 1);
    EXPECT_EQ("one", queued->getText());
    pulse(3);
    EXPECT_EQ("two", queued->getText());
    pulse(3);
    pulse(3);
    // Two more "next" pulses from "two" stop at the last text instead of going past it.
    EXPECT_EQ("three", queued->getText());  // the end, without wrap
    pulse(4);
    pulse(4);
    EXPECT_EQ("one", queued->getText());
    // At the first text without wrap "previous" does not even restart it.
    level.step(1, 200);
    // After 200 ms of typing at 100 ms a character, the count is 2. The check below uses GE rather
    // than EQ because the pulse's own steps keep typing.
    const int32_t typed = queued->getSequencer().getCharacterCount();
    pulse(4);
    EXPECT_EQ("one", queued->getText());
    EXPECT_GE(queued->getSequencer().getCharacterCount(), typed);

    queued->setProperty("messageindex", value(7));
    // An index past the end gives the last text here, and so does -1 two lines below.
    EXPECT_EQ("three", queued->getText());
    queued->setProperty("MessageIndex", value(1));
    EXPECT_EQ("two", queued->getText());
    queued->setProperty("MessageIndex", value(-1));
    EXPECT_EQ("three", queued->getText());

    // With wrap, past either end to the other.
    queued->setProperty("MessageIndexWrap", value(1));
    // With wrap on, "next" from "three" goes to "one".
    pulse(3);
    EXPECT_EQ("one", queued->getText());
    pulse(4);
    // "previous" from "one" goes to "three".
    EXPECT_EQ("three", queued->getText());
}

TEST_F(MessageScreenTest, AutoAdvanceWaitsAfterEachTextAndWrapsOnlyWhenAsked) {
    // The level is loaded again for each wrap setting, so each pass starts at "one".
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrap" : "no wrap");
        load(std::string("\t{AutoAdvance} 1\n\t{MessageIndexWrap} ") + (wrap ? "1" : "0") + "\n", 2);
        // "one" is typed in 300 ms; the wait of 1000 ms starts with the
        // update that completes it.
        level.step(1, 300);
        EXPECT_TRUE(queued->getSequencer().isComplete());
        level.step(1, 699);
        EXPECT_EQ("one", queued->getText());
        level.step(1, 1);
        EXPECT_EQ("two", queued->getText());
        // "two" also takes 300 ms, and 300 + 700 reaches 1000.
        level.step(1, 300);
        level.step(1, 700);
        EXPECT_EQ("three", queued->getText());
        // "three" has 5 characters, 500 ms; the second 500 ms step completes the wait.
        level.step(1, 500);
        level.step(1, 500);
        // Without wrap the last text stays; with wrap the screen goes back to "one".
        EXPECT_EQ(wrap ? "one" : "three", queued->getText());
    }
}

TEST(MessageScreenFactory, MakesOnlyTheTwoScreenTypesAndAnEmptyScreenIgnoresRequests) {
    Map::MapObject other(std::make_shared<Map::ObjectType>("SignalLED"), 1);
    // An object of any other type gives no screen.
    EXPECT_FALSE(TWObject::createMessageScreen(other).object);

    HeadlessLevel level;
    level.setFactory("DisplayObject", &TWObject::createMessageScreen);
    level.load(
        "mapSize: (1024,768)\n"
        "type: {MessageScreenQueued}\n"
        "obj: 1 < >\n");
    std::shared_ptr<MessageScreenQueued> empty = level.object<MessageScreenQueued>(1);
    ASSERT_TRUE(empty);
    // Stepping and setting an index on the empty screen must leave its text empty and its index at
    // 0.
    empty->nextMessage();
    empty->previousMessage();
    empty->setProperty("MessageIndex", value(3));
    level.step();
    EXPECT_EQ("", empty->getText());
    EXPECT_EQ(0u, empty->getMessageIndex());
}

TEST_F(MessageScreenTest, NoCharacterDelayShowsTheWholeTextAtOnce) {
    // A delay of 0 has to be set before load, so the screens read it when they are built.
    level.set("message.screen.msPerCharacter", 0.0);
    load();
    level.object<ScriptedSender>(1)->on = true;
    level.step();
    EXPECT_TRUE(single->getSequencer().isComplete());
    // "Hello there" is 11 characters, and all of them are out after one step.
    EXPECT_EQ(static_cast<int32_t>(std::string("Hello there").size()), single->getSequencer().getCharacterCount());
}

}  // namespace
