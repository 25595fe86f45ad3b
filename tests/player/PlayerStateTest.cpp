// The player's action state: its timed states, its entry rules and events,
// weapon switches and weapon-stand exchanges, and what it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "player/PlayerActionStateEvent.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponFake.h"
#include "weapon/WeaponStand.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerActionStateEvent;
using Project::TWPlayer::PlayerState;
using Project::TWWeapon::WeaponInfo;
using Project::TWWeapon::WeaponStand;

namespace {

// Every action-state event, as (new, old).
class StateLog : public EventLog<PlayerActionStateEvent> {
public:
    // Pairs come out in dispatch order with the new state first, so an expected list such as
    // {Holding, Normal} reads as "became Holding, was Normal".
    std::vector<std::pair<int, int>> changes() const {
        std::vector<std::pair<int, int>> pairs;
        for (const auto& event : events) pairs.push_back(std::make_pair(event->getNewState(), event->getOldState()));
        return pairs;
    }
};

// A player in a world without walls; only the state's phase matters here.
class PlayerStateTest : public ::testing::Test {
protected:
    // Spawning here means every test starts with a placed player whose state and weapons parts can
    // be reached through w.
    void SetUp() override { w.spawnAt(Vector2()); }

    // Steps until the state leaves `state`; the number of steps taken.
    int stepsWhile(int state, int limit = 100) {
        // The count includes the step in which the state changes, so a throw of 17 ms gives 2; if
        // the state never changes the loop stops and returns limit.
        int count = 0;
        while (w.state()->getActionState() == state && count < limit) {
            w.step();
            ++count;
        }
        return count;
    }

    // The weapon goes straight into the slot without a switch; passing switchable as false gives a
    // weapon that refuses to be put away, which the refusal cases rely on.
    std::shared_ptr<FakeWeapon> giveWeapon(int slot, int type, bool switchable = true) {
        auto weapon = std::make_shared<FakeWeapon>(type, switchable);
        w.weapons()->setWeapon(slot, weapon);
        return weapon;
    }

    // Only the weapon type is set on the stand, so a type equal to a slot's FakeWeapon type counts
    // as the same weapon.
    static std::shared_ptr<WeaponStand> standWith(int type) {
        auto stand = std::make_shared<WeaponStand>();
        stand->setWeapon(WeaponInfo(type));
        return stand;
    }

    PlayerWorld w;
};

// A case ends at the first 17 ms step whose time reaches the duration: 0 ms ends in the step at 0
// (1 step), 17 ms at 17 (2 steps), 18 ms at 34 (3 steps).
TEST_F(PlayerStateTest, ATimedStateEndsAtTheFirstPhaseOneAtOrAfterItsEnd) {
    // Steps of 17 ms, the first at world time 0.
    const struct {
        int milliseconds;
        int steps;
    } cases[] = {{0, 1}, {16, 2}, {17, 2}, {18, 3}, {34, 3}};
    // The fixture's world is shared across cases, so each throw starts from the Normal state the
    // previous case ended in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        w.set("player.throwDuration", c.milliseconds);
        w.state()->startThrow();
        ASSERT_EQ(PlayerState::Throwing, w.state()->getActionState());
        EXPECT_EQ(c.steps, stepsWhile(PlayerState::Throwing));
        EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    }
}

// setNormal while already Normal and the refused aim both leave the log empty; only the move to
// Holding and the fall back to Normal from the refused aim are logged.
TEST_F(PlayerStateTest, OnlyARealChangeRaisesAnEvent) {
    StateLog log;
    w.state()->setNormal();
    // Aiming without a weapon stays Normal.
    w.state()->setActionState(PlayerState::AimingWeapon);
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    EXPECT_TRUE(log.changes().empty());

    w.state()->setHolding();
    w.state()->setActionState(PlayerState::AimingWeapon);
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    const std::vector<std::pair<int, int>> expected = {{PlayerState::Holding, PlayerState::Normal},
                                                       {PlayerState::Normal, PlayerState::Holding}};
    EXPECT_EQ(expected, log.changes());
}

TEST_F(PlayerStateTest, AWeaponSwitchReturnsToTheStateBeforeItAndTheWeaponHearsOfItsAim) {
    std::shared_ptr<FakeWeapon> first = giveWeapon(0, 0);
    std::shared_ptr<FakeWeapon> second = giveWeapon(1, 1);
    ASSERT_TRUE(w.state()->startWeaponAim());
    ASSERT_TRUE(w.state()->startWeaponSwitch());
    EXPECT_EQ(PlayerState::SwitchingWeapon, w.state()->getActionState());
    // An ordinary switch lets the player walk and jump.
    EXPECT_TRUE(w.state()->canMove());
    EXPECT_TRUE(w.state()->canJump());
    stepsWhile(PlayerState::SwitchingWeapon);
    EXPECT_EQ(PlayerState::AimingWeapon, w.state()->getActionState());
    EXPECT_EQ(second, w.weapons()->getActiveWeapon());
    EXPECT_EQ(first, w.weapons()->getSecondWeapon());
    // The first weapon ends its aim and is deactivated only after the second is activated and
    // aims, as the recorded order shows.
    const std::vector<std::string> firstLog = {"activate", "aimStart", "aimEnd", "deactivate"};
    EXPECT_EQ(firstLog, first->log);
    const std::vector<std::string> secondLog = {"activate", "aimStart"};
    EXPECT_EQ(secondLog, second->log);
}

// Slot 0 holds type 0 and the stand offers type 2, so the state first switches the hand weapon
// into the second slot and only then enters TakingWeapon.
TEST_F(PlayerStateTest, AStandWithAWeaponForOneInHandSwitchesFirstThenExchanges) {
    std::shared_ptr<FakeWeapon> first = giveWeapon(0, 0);
    std::shared_ptr<WeaponStand> stand = standWith(2);
    ASSERT_TRUE(w.state()->tryUseWeaponStand(stand));
    EXPECT_EQ(PlayerState::SwitchingWeapon, w.state()->getActionState());
    // A switch that prepares an exchange holds the player still.
    EXPECT_FALSE(w.state()->canMove());
    stepsWhile(PlayerState::SwitchingWeapon);
    EXPECT_EQ(PlayerState::TakingWeapon, w.state()->getActionState());
    EXPECT_FALSE(w.state()->canJump());
    EXPECT_EQ(first, w.weapons()->getSecondWeapon());
    stepsWhile(PlayerState::TakingWeapon);
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    // The hand was empty when the exchange came: the stand is left empty.
    EXPECT_FALSE(stand->hasWeapon());
    EXPECT_FALSE(w.weapons()->getPendingStand());
    EXPECT_EQ(first, w.weapons()->getSecondWeapon());
}

TEST_F(PlayerStateTest, ARefusedStandOrSwitchLeavesNothingPending) {
    // (state before, weapon may switch away, stand's weapon type)
    const struct {
        const char* name;
        int state;
        bool switchable;
        int standType;
    } cases[] = {
        {"the same weapon as in hand", PlayerState::Normal, true, 0},
        {"a switch refused while aiming the zapper", PlayerState::AimingZapper, true, 2},
        {"a weapon that will not be put away", PlayerState::Normal, false, 2},
    };
    // Each case replaces the slot 0 weapon and sets the state before the log exists, so only
    // events raised by the refused stand use would be recorded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        giveWeapon(0, 0, c.switchable);
        w.state()->setActionState(c.state);
        StateLog log;
        std::shared_ptr<WeaponStand> stand = standWith(c.standType);
        EXPECT_FALSE(w.state()->tryUseWeaponStand(stand));
        EXPECT_FALSE(w.weapons()->getPendingStand());
        EXPECT_EQ(c.state, w.state()->getActionState());
        EXPECT_TRUE(log.changes().empty());
    }
}

TEST_F(PlayerStateTest, CancellingATimedStateDoesNothing) {
    giveWeapon(0, 0);
    giveWeapon(1, 1);
    w.state()->startThrow();
    EXPECT_FALSE(w.state()->cancelAction());
    // The timer is started before Activating is set, so Activating is entered as a running timed
    // state that cancelAction must leave alone.
    w.state()->startTimer(PlayerState::Normal, Timing::Time(100));
    w.state()->setActionState(PlayerState::Activating);
    EXPECT_FALSE(w.state()->cancelAction());
    w.state()->setNormal();
    ASSERT_TRUE(w.state()->startWeaponSwitch());
    EXPECT_FALSE(w.state()->cancelAction());
    // TakingWeapon is forced directly, and the check after the refused cancel shows that the state
    // stays put rather than falling back to Normal.
    w.state()->setActionState(PlayerState::TakingWeapon);
    EXPECT_FALSE(w.state()->cancelAction());
    EXPECT_EQ(PlayerState::TakingWeapon, w.state()->getActionState());

    // Aims end.
    w.state()->setNormal();
    // The aim here is the one case in this test where cancelAction returns true and the player
    // goes back to Normal.
    ASSERT_TRUE(w.state()->startZapperAim());
    EXPECT_TRUE(w.state()->cancelAction());
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
}

TEST_F(PlayerStateTest, AZapReturnsToTheZapperAimWhenItsTimeIsOver) {
    ASSERT_TRUE(w.state()->startZapperAim());
    // The zap timer lives on the weapons part, so Zapping ends in the steps at 0, 17 and 34 ms (3
    // steps) and then returns to AimingZapper rather than Normal.
    w.weapons()->startZapTimer(Timing::Time(34));
    w.state()->setActionState(PlayerState::Zapping);
    EXPECT_EQ(3, stepsWhile(PlayerState::Zapping));
    EXPECT_EQ(PlayerState::AimingZapper, w.state()->getActionState());
}

}  // namespace
