// The story level "Kindle" in the real game under a display, played with
// key and mouse events: the player carries the lit lantern through the dark
// hall to the short torch, which catches; brings the loose impact switch
// from behind the start to the gate; lights the fuse bomb at the torch and
// sets it down by the switches; walking on to the gate moves neither. The
// blast strikes both, the gate drops and the bomb's pipe drops a new bomb;
// the player walks out; the level ends. A blast in the dark hall shines: its
// smoke glows instead of taking the dim light of the hall.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "object/fire/FlameObject.h"
#include "object/prop/FuseBomb.h"
#include "object/prop/Lantern.h"
#include "object/prop/PropLevelGLTest.h"
#include "signal/switch/ImpactSwitch.h"
#include "signal/switch/ImpactSwitchHoldable.h"
#include "support/GameScreenshot.h"

using namespace Project;
using Math::Vector2;

namespace {

// The short torch on the wall and, a little above it, its flame.
const double torchX = 880.0;
const Vector2 torchFlame(880, 88);
const double gateX = 1264.0;

class KindleLevelGLTest : public PropLevelGLTest {
protected:
    KindleLevelGLTest() : PropLevelGLTest("kindle-gl-home", "level/story/kindle.fhm") {}

    // Walks right to x, jumping over a prop that lies in the way at overX.
    void hopRightTo(double overX, double x) {
        walkTo(overX - 70.0, SDLK_d);
        key(SDLK_d, true);
        key(SDLK_SPACE, true);
        frames(20);
        key(SDLK_SPACE, false);
        key(SDLK_d, false);
        frames(30);
        walkTo(x, SDLK_d);
    }
    void setDown() {
        press(SDLK_e);
        frames(15);
    }
};

TEST_F(KindleLevelGLTest, TheLanternLightsTheTorchWhoseFlameLightsTheBombThatOpensTheWay) {
    // The pipe in the ceiling drops the bomb to the floor.
    frames(90);
    // The torch is dark at first.
    const long darkTorch = GameScreenshot(*game, torchFlame).brightnessAbout(torchFlame, 12);

    // The lantern burns from the start; carried to the torch, it lights it.
    walkTo(180.0, SDLK_d);
    auto lantern = pickUp<TWObject::Lantern>();
    ASSERT_TRUE(lantern);
    ASSERT_TRUE(lantern->getFlame());
    EXPECT_TRUE(lantern->getFlame()->isLit());
    walkTo(torchX - 40.0, SDLK_d);
    frames(20);
    setDown();
    EXPECT_FALSE(lantern->isHeld());
    // Back to the start: the torch burns on without the lantern near.
    walkTo(130.0, SDLK_a);
    const long litTorch = GameScreenshot(*game, torchFlame).brightnessAbout(torchFlame, 12);
    EXPECT_GT(litTorch, darkTorch + darkTorch / 2) << darkTorch << " " << litTorch;

    // The loose impact switch behind the start goes to the gate.
    auto loose = pickUp<TWObject::ImpactSwitchHoldable>();
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->isOn());
    ASSERT_EQ(1u, withBodies<TWObject::FuseBomb>().size());
    TWObject::FuseBomb* lying = withBodies<TWObject::FuseBomb>()[0];
    const double bombX = lying->getPosition().x();
    hopRightTo(lantern->getPosition().x(), bombX - 100.0);
    hopRightTo(bombX, gateX - 110.0);
    EXPECT_NEAR(lying->getPosition().x(), bombX, 8.0);
    setDown();
    EXPECT_FALSE(loose->isHeld());

    // The fuse bomb, lit at the torch, set down by the switches.
    walkTo(bombX + 40.0, SDLK_a);
    auto bomb = pickUp<TWObject::FuseBomb>();
    ASSERT_TRUE(bomb) << playerPosition().x();
    EXPECT_FALSE(bomb->isLit());
    walkTo(torchX + 10.0, SDLK_a);
    frames(10);
    EXPECT_TRUE(bomb->isLit());
    walkTo(gateX - 150.0, SDLK_d);
    setDown();
    // The gate stops the player, who walks past the bomb and the switch
    // without moving them.
    const Vector2 bombSet = bomb->getPosition();
    const Vector2 switchSet = loose->getPosition();
    key(SDLK_d, true);
    frames(30);
    key(SDLK_d, false);
    EXPECT_LT(playerPosition().x(), gateX);
    EXPECT_GT(playerPosition().x(), switchSet.x());
    EXPECT_NEAR(bombSet.x(), bomb->getPosition().x(), 1.0);
    EXPECT_NEAR(switchSet.x(), loose->getPosition().x(), 1.0);
    walkTo(torchX, SDLK_a);

    // The blast strikes both switches and the gate drops.
    ASSERT_EQ(1u, withBodies<TWObject::ImpactSwitch>().size());
    TWObject::ImpactSwitch* wallSwitch = withBodies<TWObject::ImpactSwitch>()[0];
    for (int i = 0; i < 360 && !loose->isOn(); ++i) frames(1);
    EXPECT_TRUE(loose->isOn());
    EXPECT_TRUE(wallSwitch->isOn());
    frames(10);
    walkTo(gateX + 40.0, SDLK_d);
    EXPECT_GT(playerPosition().x(), gateX);
    // The pipe in the ceiling has dropped a new bomb for the one gone off.
    EXPECT_EQ(1u, withBodies<TWObject::FuseBomb>().size());
    runUntilFinished(600);
    EXPECT_EQ(1, finished->count);
}

TEST_F(KindleLevelGLTest, ABlastShinesInTheDarkHall) {
    // The pipe in the ceiling drops the bomb to the floor.
    frames(90);
    ASSERT_EQ(1u, withBodies<TWObject::FuseBomb>().size());
    TWObject::FuseBomb* bomb = withBodies<TWObject::FuseBomb>()[0];
    // A little above the bomb, where its blast's smoke rolls.
    const Vector2 blast = bomb->getPosition() + Vector2(0, 30);
    const long before = GameScreenshot(*game, blast).brightnessAbout(blast, 60);
    bomb->startFuse();
    // The pipe makes a new bomb for the one gone off, so wait for this one.
    auto present = [&] {
        const std::vector<TWObject::FuseBomb*> bombs = withBodies<TWObject::FuseBomb>();
        return std::find(bombs.begin(), bombs.end(), bomb) != bombs.end();
    };
    for (int i = 0; i < 400 && present(); ++i) frames(1);
    ASSERT_FALSE(present()) << "the bomb did not go off";
    frames(3);
    const long during = GameScreenshot(*game, blast).brightnessAbout(blast, 60);
    // Lit by the hall alone the smoke came to about one and a half times
    // the dark it rolls over; glowing, at the half and the quarter strength
    // of its two kinds of smoke, to about two and a half times.
    EXPECT_GT(during, 2 * before) << before << " " << during;
}

}  // namespace
