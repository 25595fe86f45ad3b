// The player's control: the run input from the move and walk actions, and
// directed mode, where a level script sets the inputs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponFake.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerControl;
using Project::TWPlayer::PlayerState;

namespace {

TEST(PlayerControlTest, TheRunInputFollowsTheMoveAndWalkActions) {
    PlayerWorld w;
    w.spawnAt(Vector2());
    const double walkFactor = w.settings->get("player.walkMoveFactor").getDouble();
    const struct {
        bool left, right, walk;
        double expected;
    } cases[] = {
        {false, false, false, 0.0}, {true, false, false, -1.0}, {false, true, false, 1.0},
        {true, true, false, 0.0},   {false, true, true, walkFactor}, {true, false, true, -walkFactor},
    };
    for (const auto& c : cases) {
        w.hold(Input::moveLeftAction, c.left);
        w.hold(Input::moveRightAction, c.right);
        w.hold(Input::walkAction, c.walk);
        w.step();
        EXPECT_EQ(c.expected, w.control()->getWalk()) << c.left << c.right << c.walk;
    }
    // Taking a weapon holds the player still.
    w.hold(Input::walkAction, false);
    w.state()->setActionState(Project::TWPlayer::PlayerState::TakingWeapon);
    w.step();
    EXPECT_EQ(0.0, w.control()->getWalk());
}

TEST(PlayerControlTest, DirectedInputPressesOnceAndMovesUntilReleased) {
    PlayerWorld w;
    w.spawnAt(Vector2());
    auto control = w.control();
    control->setControlMode(PlayerControl::Directed);
    control->setControlMode(PlayerControl::Directed);
    EXPECT_EQ(PlayerControl::Live, control->getPreviousControlMode());

    control->setDirectedInput(Input::jumpAction, true);
    control->setDirectedInput(Input::moveRightAction, true);
    control->setDirectedInput(14, true);
    control->setDirectedInput(-1, true);
    w.step();
    EXPECT_TRUE(control->wasActionPressed(Input::jumpAction));
    EXPECT_TRUE(control->isJumpHeld());
    EXPECT_EQ(1.0, control->getWalk());
    w.step();
    // The jump was one press; the move goes on, and a directed jump is
    // always held to its full height.
    EXPECT_FALSE(control->isActionDown(Input::jumpAction));
    EXPECT_TRUE(control->isJumpHeld());
    EXPECT_EQ(1.0, control->getWalk());
    control->setDirectedInput(Input::moveRightAction, false);
    w.step();
    EXPECT_EQ(0.0, control->getWalk());
    EXPECT_EQ(Input::GameInputState::ActionSet(0), control->getDirectedInputState().getDownSet());
}

// Each press lasts one step and is released in the next.
void press(PlayerWorld& w, int action) {
    w.hold(action, true);
    w.step();
    w.hold(action, false);
    w.step();
}

TEST(PlayerControlTest, TheButtonsAimFireSwitchAndReachTheWeapon) {
    PlayerWorld w;
    w.spawnAt(Vector2());
    auto weapon = std::make_shared<FakeWeapon>(0);
    w.weapons()->setWeapon(0, weapon);
    weapon->log.clear();
    auto state = [&] { return w.state()->getActionState(); };

    // Fire first raises the weapon (its release then reaches the weapon);
    // only a press while aiming fires it.
    press(w, Input::fireAction);
    EXPECT_EQ(PlayerState::AimingWeapon, state());
    press(w, Input::fireAction);
    press(w, Input::secondaryFireAction);
    EXPECT_EQ((std::vector<std::string>{"aimStart", "fireReleased", "firePressed", "fireReleased",
                                        "secondaryPressed", "secondaryReleased"}),
              weapon->log);

    // The weapon's own buttons reach it in any state.
    weapon->log.clear();
    press(w, Input::weaponSpecialAction);
    press(w, Input::adjustShotUpAction);
    press(w, Input::adjustShotDownAction);
    EXPECT_EQ((std::vector<std::string>{"special", "adjustUp", "adjustDown"}), weapon->log);

    // weapon_aim toggles the aim; zapper_aim ends it and raises the zapper,
    // and toggles that in turn; switch_weapon lowers the zapper.
    press(w, Input::weaponAimAction);
    EXPECT_EQ(PlayerState::Normal, state());
    press(w, Input::weaponAimAction);
    EXPECT_EQ(PlayerState::AimingWeapon, state());
    press(w, Input::zapperAimAction);
    EXPECT_EQ(PlayerState::AimingZapper, state());
    press(w, Input::zapperAimAction);
    EXPECT_EQ(PlayerState::Normal, state());
    press(w, Input::secondaryFireAction);
    EXPECT_EQ(PlayerState::AimingZapper, state());
    press(w, Input::switchWeaponAction);
    EXPECT_EQ(PlayerState::Normal, state());

    // In Normal, switch_weapon changes hands.
    auto back = std::make_shared<FakeWeapon>(1);
    w.weapons()->setWeapon(1, back);
    w.hold(Input::switchWeaponAction, true);
    w.step();
    EXPECT_EQ(PlayerState::SwitchingWeapon, state());
}

// The activation box and the hold position sit in front of the player,
// mirrored by the facing; the activation point is where the player looks
// when that is near the box.
TEST(PlayerControlTest, ActivationAndHoldPlacesFollowTheFacing) {
    PlayerWorld w;
    w.set("player.activationBoxW", 100);
    w.set("player.activationBoxH", 60);
    w.set("player.activationBoxXOffset", 20);
    w.set("player.activationBoxYOffset", 5);
    w.set("player.activationXOffset", 30);
    w.set("player.activationYOffset", -4);
    w.set("player.mouseActivateThresh", 10);
    w.set("player.holdXOffset", 36);
    w.set("player.holdYOffset", 12);
    w.spawnAt(Vector2(200, 100));
    auto control = w.control();
    control->setControlMode(PlayerControl::Directed);

    control->setDirectedLookVector(Vector2(75, 0));  // 5 beyond the box's right side
    w.step();
    const Vector2 at = w.position();
    EXPECT_TRUE(control->isFacingRight());
    EXPECT_EQ(at + Vector2(20 - 50, 5 - 30), control->getActivationBox().getMinCorner());
    EXPECT_EQ(at + Vector2(75, 0), control->getActivationPoint());
    EXPECT_EQ(at + Vector2(36, 12), control->getHoldPosition());

    control->setDirectedLookVector(Vector2(-200, 0));  // far from the box
    w.step();
    const Vector2 now = w.position();
    EXPECT_FALSE(control->isFacingRight());
    EXPECT_EQ(now + Vector2(-20 - 50, 5 - 30), control->getActivationBox().getMinCorner());
    EXPECT_EQ(now + Vector2(-30, -4), control->getActivationPoint());
    EXPECT_EQ(now + Vector2(-36, 12), control->getHoldPosition());
}

}  // namespace
