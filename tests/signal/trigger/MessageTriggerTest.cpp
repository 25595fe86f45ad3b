// Message triggers and the level-end trigger built by the level loader and
// fired by a sender: tutorial hints, chained transmissions (loops included)
// and the level end with its fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/TriggerObserver.h"
#include "signal/trigger/DataTriggerFactory.h"
#include "signal/trigger/LevelEndTrigger.h"
#include "signal/trigger/MessagePortrait.h"
#include "signal/trigger/MessageSink.h"
#include "signal/trigger/ProgressiveMessage.h"
#include "signal/trigger/ProgressiveMessageTrigger.h"
#include "support/HeadlessLevel.h"
#include "support/LevelFinishCounter.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::ScriptedSender;

namespace {

// What the triggers hand over, in order.
class RecordingSink : public TWGame::MessageSink {
public:
    // Each call to the sink is written as one line of log, in the order it arrives.
    void setTutorialMessage(const std::string& text) override { log.push_back("tutorial " + text); }
    void setTutorialMessageDuration(const Timing::Time& duration) override {
        log.push_back("for " + std::to_string(duration.getMilliseconds()));
    }
    // A line reads "channel text", with " +portrait" added when the message carries a portrait.
    // The display time goes into its own list.
    void queueMessage(int channel, const TWGame::ProgressiveMessage& message) override {
        log.push_back(std::to_string(channel) + " " + message.text + (message.portrait ? " +portrait" : ""));
        displayTimes.push_back(message.displayTime.getMilliseconds());
    }
    std::vector<std::string> log;
    std::vector<int> displayTimes;
};

// Sender 1 drives tutorial 2 and the chain 3 -> 4 -> 5; sender 6 drives
// the loop 7 -> 8 -> 7; sender 9 drives the level end 10.
const char* const messageLevel =
    "mapSize: (1024,768)\n"
    "type: {TestSender}\n"
    "obj: 1 < numProps: 1 >\n"
    "\t{receiver} 2\n{receiver} 2\n{}\n{receiver} 3\n{}\n"
    "obj: 6 < numProps: 1 >\n"
    "\t{receiver} 1\n{receiver} 7\n{}\n"
    "obj: 9 < numProps: 1 >\n"
    "\t{receiver} 1\n{receiver} a\n{}\n"
    "type: {TutorialMessageTrigger}\n"
    "obj: 2 < numProps: 2 >\n"
    "\t{Message} {Press <b>jump</b> to jump}\n\t{Duration} m3000\n"
    "type: {ProgressiveMessageTrigger}\n"
    "obj: 3 < numProps: 3 >\n"
    "\t{Message} {first}\n\t{Portrait} {face}\n\t{NextMessage} 4\n{}\n"
    "obj: 4 < numProps: 3 >\n"
    "\t{Message} {second}\n\t{AdvanceDelay} m500\n\t{NextMessage} 5\n{}\n"
    "obj: 5 < numProps: 2 >\n"
    "\t{Message} {third}\n\t{MessageType} Dialog\n"
    "obj: 7 < numProps: 2 >\n"
    "\t{Message} {ping}\n\t{NextMessage} 8\n{}\n"
    "obj: 8 < numProps: 2 >\n"
    "\t{Message} {pong}\n\t{NextMessage} 7\n{}\n"
    "type: {LevelEndTrigger}\n"
    "obj: a < numProps: 1 >\n"
    "\t{FadeDuration} m500\n";

// The recording sink is installed as the sink instance before the level loads.
class MessageTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        level.setFactory("SignalComponent", LevelTest::makes<ScriptedSender>());
        level.setFactory("DataTrigger", &TWObject::createDataTriggerObject);
        level.addSprite("face", 32, 32);
        sink = std::make_shared<RecordingSink>();
        TWGame::MessageSink::setInstance(sink);
        level.load(messageLevel);
    }

    // Clears the sink instance so that later tests do not send to this test's recorder.
    void TearDown() override { TWGame::MessageSink::setInstance(nullptr); }

    // Unlike a pulse, this leaves the sender in its new state: turn(1, true) twice holds it on.
    void turn(std::uint32_t sender, bool on) {
        level.object<ScriptedSender>(sender)->on = on;
        level.step();
    }

    HeadlessLevel level;
    std::shared_ptr<RecordingSink> sink;
};

TEST_F(MessageTriggerTest, ASenderShowsTheHintAndQueuesTheChainInOrderOnEachRise) {
    level.step();
    EXPECT_TRUE(sink->log.empty());
    turn(1, true);
    const std::vector<std::string> once = {"tutorial Press <b>jump</b> to jump", "for 3000", "0 first +portrait",
                                           "0 second", "1 third"};
    EXPECT_EQ(once, sink->log);
    // Object 4's AdvanceDelay of 500 ms shows here; the test expects 2000 for the other two.
    EXPECT_EQ((std::vector<int>{2000, 500, 2000}), sink->displayTimes);

    // Held on, nothing more; off and on again, all of it again.
    turn(1, true);
    EXPECT_EQ(5u, sink->log.size());
    turn(1, false);
    turn(1, true);
    // An off-then-on turn logs all 5 lines again: 10 in all.
    EXPECT_EQ(10u, sink->log.size());
}

TEST_F(MessageTriggerTest, AChainThatLeadsBackIntoItselfStops) {
    turn(6, true);
    // The chain goes 7, 8 and stops when it would return to 7, so ping and pong are each queued
    // once.
    EXPECT_EQ((std::vector<std::string>{"0 ping", "0 pong"}), sink->log);
    // Without a message manager nothing is queued and nothing breaks.
    TWGame::MessageSink::setInstance(nullptr);
    turn(6, false);
    turn(6, true);
    EXPECT_EQ(2u, sink->log.size());
}

TEST_F(MessageTriggerTest, TheLevelEndStoresItsFadeAndRaisesTheLevelFinish) {
    // Installs a global event handler with a counter on the level-finished trigger. It is cleared
    // again at the end.
    auto events = std::make_shared<Event::GlobalEventHandler>();
    Event::GlobalEventHandler::setInstance(events);
    auto finished = std::make_shared<LevelFinishCounter>();
    events->addTriggerObserver(Event::LevelFinishedTrigger, finished);
    level.set("render.screenFadeRate", 1.5);
    level.set("levelEnd.finishDelay", 2000.0);

    turn(9, true);
    EXPECT_EQ(1, finished->count);
    // A 500 ms fade gives a fade rate of 1000 / 500 = 2.0, replacing the 1.5 set before.
    EXPECT_DOUBLE_EQ(2.0, level.settings->get("render.screenFadeRate").getDouble());
    // The finish delay is the fade plus 1000 ms: 500 + 1000 = 1500, replacing the 2000.
    EXPECT_EQ(1500, level.settings->get("levelEnd.finishDelay").getInt());
    Event::GlobalEventHandler::setInstance(nullptr);
}

TEST(LevelEndTrigger, AnyFadeDurationGivesASafeDelayAndNoneLeavesTheSettings) {
    HeadlessLevel level;
    level.setFactory("SignalComponent", LevelTest::makes<ScriptedSender>());
    level.setFactory("DataTrigger", &TWObject::createDataTriggerObject);
    level.set("render.screenFadeRate", 1.5);
    level.set("levelEnd.finishDelay", 2000.0);
    // Sender 1 fires both end triggers in one step: one with the largest int fade and one with a
    // fade of 0.
    level.load(
        "mapSize: (1024,768)\n"
        "type: {TestSender}\n"
        "obj: 1 < numProps: 1 >\n"
        "\t{receiver} 2\n{receiver} 2\n{}\n{receiver} 3\n{}\n"
        "type: {LevelEndTrigger}\n"
        "obj: 2 < numProps: 1 >\n\t{FadeDuration} m2147483647\n"
        "obj: 3 < numProps: 1 >\n\t{FadeDuration} m0\n");
    level.object<ScriptedSender>(1)->on = true;
    level.step();
    // The huge fade is cut to an hour: its delay stays a sane int.
    EXPECT_EQ(TWObject::LevelEndTrigger::maxFadeMilliseconds + 1000,
              level.settings->get("levelEnd.finishDelay").getInt());
    // A fade of one hour, 3600000 ms, gives a rate of 1000 / 3600000 = 1/3600.
    EXPECT_NEAR(1.0 / 3600.0, level.settings->get("render.screenFadeRate").getDouble(), 1e-12);
}

}  // namespace
