// The story level "Lever" in the real game under a display: the player runs
// to the lever, pulls it with the activate key, and the lever's symbol and
// the lamp it drives light up.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/Activator.h"
#include "object/ObjectFactories.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/SignalFactories.h"
#include "signal/switch/Switch.h"
#include "support/GameFolderTest.h"
#include "support/GameScreenshot.h"
#include "weapon/effect/StaticCollisionRenderable.h"

using namespace Project;

namespace {

class LeverLevelGLTest : public GameFolderTest {
protected:
    LeverLevelGLTest() : GameFolderTest("lever-gl-home") {}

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
        ASSERT_TRUE(game->loadLevel("level/story/lever.fhm"));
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

    void frames(int count) {
        for (int i = 0; i < count; ++i) game->update(Timing::Time(17));
    }

    void key(SDLKey symbol, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    // The mouse at a point of the window, in pixels from the top left.
    void mouseAt(int x, int y) {
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Uint16>(x);
        event.motion.y = static_cast<Uint16>(y);
        Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }
    std::shared_ptr<TWPlayer::PlayerControl> control() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<TWMap::ObjectFactoryRegistry> factories;
    std::unique_ptr<TWGame::TWMainLoop> mainLoop;
    TWGame::GameLoop* game = nullptr;
};

// The lever stands at (480,80), its wire runs up from it to the lamp at
// (672,240).
TEST_F(LeverLevelGLTest, ThePlayerPullsTheLeverAndTheLampLights) {
    const Math::Vector2 view(560, 200);
    frames(30);
    const GameScreenshot before(*game, view);
    EXPECT_FALSE(isGreen(before.at(672, 240)));
    EXPECT_FALSE(control()->getActivationTarget());

    // Looking right, run right until the lever is within reach, then stand.
    mouseAt(Input::screenWidth() - 10, Input::screenHeight() / 2);
    key(SDLK_RIGHT, true);
    for (int i = 0; i < 200 && player()->getPosition().x() < 410.0; ++i) frames(1);
    key(SDLK_RIGHT, false);
    frames(30);
    ASSERT_GT(player()->getPosition().x(), 400.0);
    ASSERT_LT(player()->getPosition().x(), 470.0);
    std::shared_ptr<TWObject::Activator> lever = control()->getActivationTarget();
    ASSERT_TRUE(lever);
    EXPECT_EQ("Pull the lever", lever->getPrompt());
    std::shared_ptr<TWObject::Switch> leverSwitch = std::dynamic_pointer_cast<TWObject::Switch>(lever);
    ASSERT_TRUE(leverSwitch);
    EXPECT_FALSE(leverSwitch->isOn());

    // The activate key, "e" in the default mapping.
    key(SDLK_e, true);
    frames(1);
    key(SDLK_e, false);
    frames(10);
    EXPECT_TRUE(leverSwitch->isOn());
    const GameScreenshot after(*game, view);
    EXPECT_TRUE(isGreen(after.at(672, 240)));
    // The lever's symbol and rim light in green; the wire's dots too.
    int greenAtLever = 0;
    for (int dx = -16; dx <= 16; dx += 2) {
        for (int dy = -16; dy <= 16; dy += 2) greenAtLever += isGreen(after.at(480 + dx, 80 + dy));
    }
    EXPECT_GT(greenAtLever, 5);
    EXPECT_GT(after.differingPixels(before), 500);
}

}  // namespace
