// The story level "Circuit" in the real game under a display: its logic runs
// on its own, and its lights and wires change as it does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "gameworld/GameWorld.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/ObjectFactories.h"
#include "signal/SignalFactories.h"
#include "support/GameFolderTest.h"
#include "support/GameScreenshot.h"
#include "weapon/effect/StaticCollisionRenderable.h"

using namespace Project;

namespace {

class CircuitLevelGLTest : public GameFolderTest {
protected:
    CircuitLevelGLTest() : GameFolderTest("circuit-gl-home") {}

    void SetUp() override {
        GameFolderTest::SetUp();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        // The level objects come from the factories the entry point registers.
        factories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(factories);
        TWRender::registerStaticCollisionRenderable(*factories);
        TWSignal::registerSignalFactories(*factories);
        TWObject::registerObjectFactories(*factories);
        mainLoop.reset(new TWGame::TWMainLoop());
        ASSERT_TRUE(mainLoop->initialize());
        game = mainLoop->getGameLoop().get();
        ASSERT_TRUE(game->loadLevel("level/story/circuit.fhm"));
        game->start();
    }

    void TearDown() override {
        if (mainLoop) mainLoop->shutdown();
        mainLoop.reset();
        factories.reset();
        events.reset();
        settings.reset();
        GameFolderTest::TearDown();
    }

    // Frames of one world step each, until the world has run that many.
    void runToStep(int steps) {
        while (static_cast<int>(game->getWorld()->getTime().getMilliseconds()) < steps * 17) {
            game->update(Timing::Time(17));
        }
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<TWMap::ObjectFactoryRegistry> factories;
    std::unique_ptr<TWGame::TWMainLoop> mainLoop;
    TWGame::GameLoop* game = nullptr;
};

// The oscillator is on for steps 0-19, 60-79, ... and the delay repeats it
// 60 steps later; the NOT gate shows the delay inverted. At step 70 the
// oscillator's and the delay's green lights are lit and the NOT gate's red
// one dark; at step 100 the other way round; the wires change with them.
TEST_F(CircuitLevelGLTest, LightsAndWiresFollowTheRunningCircuit) {
    // The circuit is watched from the middle of the room.
    const Math::Vector2 room(640, 384);
    runToStep(70);
    const GameScreenshot lit(*game, room);
    runToStep(100);
    const GameScreenshot dark(*game, room);

    EXPECT_TRUE(isGreen(lit.at(240, 420)));
    EXPECT_TRUE(isGreen(lit.at(592, 420)));
    EXPECT_FALSE(isRed(lit.at(944, 300)));
    EXPECT_FALSE(isGreen(dark.at(240, 420)));
    EXPECT_FALSE(isGreen(dark.at(592, 420)));
    EXPECT_TRUE(isRed(dark.at(944, 300)));
    // The timer runs through both (a second from each rising edge).
    EXPECT_TRUE(isGreen(lit.at(592, 180)));
    EXPECT_TRUE(isGreen(dark.at(592, 180)));
    // Lights and dots together: far more than a few stray pixels.
    EXPECT_GT(lit.differingPixels(dark), 1000);
}

}  // namespace
