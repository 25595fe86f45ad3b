// The headless logic bench: a circuit of every kind of logic component,
// loaded from a level file through the real level loader and driven by
// scripted senders, stepped 40 world steps and checked step by step.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/resource/ResourcePathArray.h"
#include "foundation/signal/SignalSender.h"
#include "gameworld/GameWorld.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "level/parser/ParserTestSupport.h"
#include "object/ObjectFactories.h"
#include "signal/SignalFactories.h"
#include "signal/logic/PlayerStatusSender.h"
#include "signal/logic/SignalDisplayFactory.h"
#include "signal/logic/SignalTriggerDelay.h"
#include "weapon/SignalPathRenderable.h"
#include "support/SignalTestSenders.h"

using namespace Project;
using SignalTest::ScriptedSender;

namespace {

const std::string fixtureDir = std::string(PROJECT_FIXTURE_DIR) + "/signal";

// The loaded circuit with its world, which the time-keeping components read
// as the singleton.
class LogicBench : public ::testing::Test {
protected:
    LogicBench() : services(fixtureDir + "/bench.mpf"), world(std::make_shared<World::GameWorld>()) {
        World::GameWorld::setInstance(world);
        services.settings->set("signalPath.dotSep", Setting::SettingValue(10.0));
        services.addSprite("signal/dotOff", 8, 8);
        services.addSprite("signal/dotOn", 8, 8);
        auto dots = std::make_shared<Resource::ResourcePathArray>("signal/pathDots");
        dots->pushBack("signal/dotOff");
        dots->pushBack("signal/dotOn");
        services.resources->getResourceMap(1)->add(dots, true);

        TWSignal::registerSignalFactories(*services.factories);
        TWObject::registerObjectFactories(*services.factories);
        services.factories->setFactory("SignalStatusSender", [](const Map::MapObject& mapObject) {
            TWMap::CreatedObject created;
            if (mapObject.getObjectType()->getName() == "ScriptedSender") {
                created.object = std::make_shared<ScriptedSender>();
            } else {
                created.object = TWSignal::createStatusSender(mapObject);
            }
            return created;
        });
        services.factories->setFactory("SignalDisplay", [this](const Map::MapObject& mapObject) {
            TWMap::CreatedObject created;
            std::shared_ptr<TWRender::SignalDisplay> display = TWRender::createSignalDisplay(mapObject);
            displays[mapObject.getId()] = display;
            created.object = display;
            return created;
        });

        EXPECT_TRUE(ParserTest::readLevel(parser, fixtureDir + "/bench.fhm"));
        parser.buildWorld(*world);
    }
    ~LogicBench() override { World::GameWorld::setInstance(nullptr); }

    // One world step as the game loop runs it (no physics here).
    void step() {
        const Timing::Time stepTime(17);
        for (World::UpdatePhase phase : {World::ControlPhase, World::ActionStatePhase, World::ForcePhase,
                                         World::AfterPhysicsPhase, World::LogicPhase, World::LightPhase}) {
            world->runPhase(phase, stepTime);
        }
    }
    void endStep() { world->advanceTime(Timing::Time(17)); }

    std::shared_ptr<TWSignal::SignalSender> sender(std::uint32_t id) const {
        return std::dynamic_pointer_cast<TWSignal::SignalSender>(parser.getWorldObjects().get(id));
    }
    char output(std::uint32_t id) const {
        std::shared_ptr<TWSignal::SignalSender> found = sender(id);
        if (!found) return '?';
        return found->isSignalOn() ? '1' : '0';
    }
    // The receiver switch's route: which of its three OR gates is on.
    char route() const {
        std::string on;
        for (std::uint32_t id : {0x20u, 0x21u, 0x22u}) {
            if (sender(id) && sender(id)->isSignalOn()) on += static_cast<char>('0' + (id - 0x20u));
        }
        return on.size() == 1 ? on[0] : '-';
    }
    std::string pathDots() const {
        auto* path = dynamic_cast<TWRender::SignalPathRenderable*>(displays.at(0x40).get());
        std::string lit;
        for (std::uint32_t i = 0; path && i < path->getDots().size(); ++i) lit += path->isDotLit(i) ? '1' : '0';
        return lit;
    }

    ParserTest::LevelServices services;
    std::shared_ptr<World::GameWorld> world;
    std::map<std::uint32_t, std::shared_ptr<TWRender::SignalDisplay>> displays;
    TWMap::TWMapParser parser;
};

TEST_F(LogicBench, FortyStepsMatchTheTableOfOutputs) {
    // Each row: the outputs after the logic phase of steps 0 to 39.
    const std::map<std::string, std::string> expected = {
        // The main input: on in 1-3, 10, 12-13, 20-24, 30, 32.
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
        step();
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
        endStep();
    }
    for (const auto& row : expected) EXPECT_EQ(row.second, actual[row.first]) << row.first;
    EXPECT_EQ(expectedDots, dots);
}

}  // namespace
