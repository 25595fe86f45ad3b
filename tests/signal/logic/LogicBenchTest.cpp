// The headless logic bench: a circuit of every kind of logic component,
// loaded from a level file through the real level loader and driven by test
// senders along scripts, stepped 40 world steps and checked step by step.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/resource/ResourcePathArray.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "object/ObjectFactories.h"
#include "signal/SignalFactories.h"
#include "signal/logic/SignalComponent.h"
#include "signal/logic/SignalComponentFactory.h"
#include "signal/logic/SignalPathRenderable.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bench level with its senders: each "TestSender" of the level follows
// its script, one character per step ('1' on), set before the step so that
// everything in the step sees it.
class LogicBench : public ::testing::Test {
protected:
    LogicBench() {
        level.set("signalPath.dotSep", 10.0);
        for (const char* name : {"signal/dotOff", "signal/dotOn"}) level.addSprite(name, 8, 8);
        auto dots = std::make_shared<Resource::ResourcePathArray>("signal/pathDots");
        dots->pushBack("signal/dotOff");
        dots->pushBack("signal/dotOn");
        level.resources->getResourceMap(Resource::pathArrayType)->add(dots, true);

        level.useLayerFactories(&TWSignal::registerSignalFactories, {"SignalDisplay"});
        level.useLayerFactories(&TWObject::registerObjectFactories, {"Manipulator"});
        level.setFactory("SignalComponent", [](const Map::MapObject& mapObject) {
            const std::string& name = mapObject.getObjectType()->getName();
            if (name == "TestSender") return TWMap::makeCreatedObject(std::make_shared<LevelTest::ScriptedSender>());
            return TWMap::makeCreatedObject(TWSignal::createSignalComponent(name));
        });
        level.load(fileText(std::string(PROJECT_FIXTURE_DIR) + "/signal/bench.fhm"));
    }

    char output(std::uint32_t id) const {
        std::shared_ptr<TWSignal::SignalSender> sender = level.object<TWSignal::SignalSender>(id);
        if (!sender) return '?';
        return sender->isSignalOn() ? '1' : '0';
    }
    // The receiver switch's route: which of its three OR gates is on.
    char route() const {
        std::string on;
        for (std::uint32_t id : {0x20u, 0x21u, 0x22u}) {
            if (output(id) == '1') on += static_cast<char>('0' + (id - 0x20u));
        }
        return on.size() == 1 ? on[0] : '-';
    }
    std::string pathDots() const {
        std::shared_ptr<TWRender::SignalPathRenderable> path = level.object<TWRender::SignalPathRenderable>(0x40);
        std::string lit;
        for (std::uint32_t i = 0; path && i < path->getDotCount(); ++i) lit += path->isDotLit(i) ? '1' : '0';
        return lit;
    }

    HeadlessLevel level;
};

TEST_F(LogicBench, FortyStepsMatchTheTableOfOutputs) {
    // The senders' scripts, by id.
    const std::map<std::uint32_t, std::string> scripts = {
        {0x1, "0111000000" "1011000000" "1111100000" "1010000000"},  // main input
        {0x2, "0010000000" "0110000010" "0000100000" "0000010000"},  // set
        {0x3, "0000100000" "0010010000" "0000000000" "0000010000"},  // clear
        {0x4, "0000001100" "1000010000" "1000000000" "0000010000"},  // flip
        {0x5, "0001010010" "0000000000" "0000010000" "0000000000"},  // next
        {0x6, "0100000000" "0001001000" "0000000000" "1010000000"},  // previous
        {0x7, "0000000000" "0000000000" "1000000000" "0000000000"},  // property setter
        {0x8, "0000000000" "0000000000" "0000001100" "0000000000"},  // resetter
    };
    // Each row: the outputs after the steps 0 to 39.
    const std::map<std::string, std::string> expected = {
        {"delay 3", "0000111000" "0001011000" "0001111100" "0001010000"},
        {"not delay", "1111000111" "1110100111" "1110000011" "1110101111"},
        // Two on, three off; the resetter restarts it in step 26.
        {"oscillator", "1100011000" "1100011000" "1100011100" "0110001100"},
        // Four steps from each rising edge; 12 restarts the run from 10.
        {"timer", "0111100000" "1111110000" "1111000000" "1111110000"},
        // One-step pulses three steps after each rising edge.
        {"trigger delay", "0000100000" "0001010000" "0001000000" "0001010000"},
        // Set 2, clear 4, flip 6 (held through 7), flip 10, set 11, set and
        // clear 12 (clear wins), flip with clear 15, set 18, flip 20, set 24,
        // reset 26, flip with set and clear 35.
        {"bit", "0011001111" "0100000011" "0000110000" "0000000000"},
        // The bit's three inputs: on unless all agree, all three on in 35.
        {"xor", "0010101100" "1110010010" "1000100000" "0000000000"},
        // Previous 1 (index -1), next 3, 5, 8, previous 13, 16, index 7 set
        // in 20, next 25, previous 30, 32.
        {"route", "0220011122" "2221110000" "1111122222" "1100000000"},
        // Oscillator, timer, nothing: next 3, 5, 8, index 2 in 20, next 25.
        {"sender switch", "1101100000" "1100011000" "0000011100" "0110001100"},
        {"or loop", std::string(40, '0')},
        {"not loop", std::string(40, '0')},
    };
    // The signal path behind the NOT gate shows the delay line inverted.
    const std::map<int, std::string> expectedDots = {{1, "0011"}, {4, "1000"}, {8, "1111"}, {12, "0000"}};

    std::map<std::string, std::string> actual;
    std::map<int, std::string> dots;
    for (int i = 0; i < 40; ++i) {
        for (const auto& script : scripts) {
            std::shared_ptr<LevelTest::ScriptedSender> sender = level.object<LevelTest::ScriptedSender>(script.first);
            ASSERT_TRUE(sender) << script.first;
            sender->on = script.second[i] == '1';
        }
        level.step();
        actual["delay 3"] += output(0x10);
        actual["not delay"] += output(0x18);
        actual["oscillator"] += output(0x11);
        actual["timer"] += output(0x12);
        actual["trigger delay"] += output(0x13);
        actual["bit"] += output(0x14);
        actual["xor"] += output(0x15);
        actual["route"] += route();
        actual["sender switch"] += output(0x17);
        actual["or loop"] += output(0x23) == '1' || output(0x24) == '1' ? '1' : '0';
        actual["not loop"] += output(0x25) == '1' || output(0x26) == '1' ? '1' : '0';
        if (expectedDots.count(i)) dots[i] = pathDots();
    }
    for (const auto& row : expected) EXPECT_EQ(row.second, actual[row.first]) << row.first;
    EXPECT_EQ(expectedDots, dots);
}

}  // namespace
