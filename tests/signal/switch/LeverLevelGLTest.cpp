// The story level "Lever" in the real game under a display: the player runs
// to the lever, pulls it with the activate key, the lever's symbol and the
// lamp at the end of its wire light up, and the energy gate before the exit
// goes out.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "object/Activator.h"
#include "object/zone/EnergyGate.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/switch/Switch.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class LeverLevelGLTest : public StoryLevelGLTest {
protected:
    LeverLevelGLTest() : StoryLevelGLTest("lever-gl-home", "level/story/lever.fhm") {}

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }
    std::shared_ptr<TWPlayer::PlayerControl> control() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    }
};

// The lever stands at (480,80), its wire runs up from it and over to the
// lamp at (832,272) beside the gate.
TEST_F(LeverLevelGLTest, ThePlayerPullsTheLeverTheLampLightsAndTheGateGoesOut) {
    const Math::Vector2 view(656, 200);
    frames(30);
    const GameScreenshot before(*game, view);
    EXPECT_FALSE(isGreen(before.at(832, 272)));
    EXPECT_FALSE(control()->getActivationTarget());
    const std::vector<TWObject::EnergyGate*> gates = withBodies<TWObject::EnergyGate>();
    ASSERT_EQ(1u, gates.size());
    EXPECT_TRUE(gates[0]->isOn());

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
    EXPECT_FALSE(gates[0]->isOn());
    const GameScreenshot after(*game, view);
    EXPECT_TRUE(isGreen(after.at(832, 272)));
    // The lever's symbol and rim light in green; the wire's dots too.
    int greenAtLever = 0;
    for (int dx = -16; dx <= 16; dx += 2) {
        for (int dy = -16; dy <= 16; dy += 2) greenAtLever += isGreen(after.at(480 + dx, 80 + dy));
    }
    EXPECT_GT(greenAtLever, 5);
    EXPECT_GT(after.differingPixels(before), 500);
}

}  // namespace
