// The story level "Freight" in the real game under a display: the player
// turns back for the crate behind the start, carries it across the room,
// throws it at the ledge and climbs it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "foundation/input/ScreenSize.h"
#include "geometry/physics/PhysicsBody.h"
#include "object/Activator.h"
#include "object/prop/HoldableObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerGameGLTest.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "signal/switch/Switch.h"
#include "support/GameScreenshot.h"

using namespace Project;
using TWPlayer::PlayerState;

namespace {

class FreightLevelGLTest : public PlayerGameGLTest {
protected:
    FreightLevelGLTest() : PlayerGameGLTest("freight-gl-home") {}

    void SetUp() override {
        PlayerGameGLTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game->loadLevel("level/story/freight.fhm"));
        game->start();
        // Looking right.
        mouse(0.95);
        frames(30);
    }

    std::shared_ptr<TWPlayer::PlayerControl> control() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    }
    std::int32_t actionState() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerState()->getActionState();
    }
    void click() {
        for (Uint8 type : {Uint8(SDL_MOUSEBUTTONDOWN), Uint8(SDL_MOUSEBUTTONUP)}) {
            SDL_Event event = {};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Uint16>(Input::screenWidth() * 0.95);
            event.button.y = static_cast<Uint16>(Input::screenHeight() / 2);
            Input::GlobalInputManager::getInstance()->handleEvent(event);
            frames(1);
        }
    }
    // Runs right until the player passes x.
    void runRightTo(double x) {
        key(SDLK_RIGHT, true);
        for (int i = 0; i < 300 && player()->getPosition().x() < x; ++i) frames(1);
        key(SDLK_RIGHT, false);
        frames(20);
    }
    // Looking left, runs left until the player passes x.
    void runLeftTo(double x) {
        mouse(0.05);
        key(SDLK_LEFT, true);
        for (int i = 0; i < 300 && player()->getPosition().x() > x; ++i) frames(1);
        key(SDLK_LEFT, false);
        frames(20);
    }
    // From the crate at the ledge's foot the ledge is in reach: runs at it
    // and jumps, twice if need be.
    void climbFromTheCrate() {
        key(SDLK_RIGHT, true);
        for (int jump = 0; jump < 4 && player()->getPosition().y() < 176.0; ++jump) {
            frames(10);
            key(SDLK_SPACE, true);
            frames(25);
            key(SDLK_SPACE, false);
            frames(30);
        }
        frames(40);
        key(SDLK_RIGHT, false);
    }
};

TEST_F(FreightLevelGLTest, ThePlayerCarriesTheCrateThrowsItAtTheLedgeAndClimbsOnIt) {
    // The crate stands behind the start, at (96,54).
    runLeftTo(150.0);
    std::shared_ptr<TWObject::Activator> target = control()->getActivationTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ("Pick Up", target->getPrompt());
    auto crate = std::dynamic_pointer_cast<TWObject::HoldableObject>(target);
    ASSERT_TRUE(crate);
    const Math::Vector2 crateStart = crate->getPosition();

    // "e" picks it up; it rides at the hold point while the player runs.
    press(SDLK_e);
    frames(20);
    ASSERT_EQ(PlayerState::Holding, actionState());
    EXPECT_TRUE(crate->isHeld());
    mouse(0.95);
    runRightTo(690.0);
    EXPECT_EQ(PlayerState::Holding, actionState());
    EXPECT_LT((crate->getPosition() - control()->getHoldPosition()).length(), 16.0);
    EXPECT_GT(crate->getPosition().x(), crateStart.x() + 150.0);

    // The left button throws it at the ledge; it lands at its foot.
    click();
    EXPECT_FALSE(crate->isHeld());
    EXPECT_GT(crate->getBody()->getLinearVelocity().x(), 100.0);
    frames(90);
    EXPECT_GT(crate->getPosition().x(), 700.0);
    EXPECT_LT(crate->getPosition().x(), 864.0);
    EXPECT_TRUE(crate->isGrounded());

    climbFromTheCrate();
    EXPECT_GT(player()->getPosition().y(), 176.0);
    EXPECT_GT(player()->getPosition().x(), 864.0);
}

TEST_F(FreightLevelGLTest, ACrateSetDownAtTheLedgeRestsSquare) {
    // Fetched from behind the start, carried against the ledge's face,
    // under the receptor, and let go there: it must stand square on the
    // floor, not lean on a corner.
    runLeftTo(150.0);
    auto crate = std::dynamic_pointer_cast<TWObject::HoldableObject>(control()->getActivationTarget());
    ASSERT_TRUE(crate);
    press(SDLK_e);
    frames(20);
    ASSERT_TRUE(crate->isHeld());
    mouse(0.95);
    runRightTo(900.0);
    press(SDLK_e);
    frames(120);
    EXPECT_FALSE(crate->isHeld());
    EXPECT_GT(crate->getPosition().x(), 800.0);
    const double quarter = M_PI / 2.0;
    const double angle = crate->getBody()->getAngle().radians();
    EXPECT_LT(std::fabs(angle - quarter * std::round(angle / quarter)), 0.05) << angle;
    // Square on the floor, its centre half a crate above it.
    EXPECT_NEAR(55.0, crate->getPosition().y(), 1.5);
    EXPECT_TRUE(crate->isGrounded());
}

}  // namespace
