// The story level "Porter" in the real game under a display, played with
// key and mouse events: from the start the exit door is in view behind its
// gate; the player zaps the hollow receptor behind her, carries the barrel
// to the stone tower as a step, climbs, takes the button receptor from the
// top, carries it back to the gate, zaps it in hand and walks out through
// the open gate, starting only a moment after the zap; the level ends. A
// second run shows why it must be carried: zapped on the tower, the button
// lets the gate close again before the player gets there.
#include <gtest/gtest.h>

#include <memory>

#include "game/play/GameDisplay.h"
#include "geometry/physics/PhysicsBody.h"
#include "graphics/opengl/Camera2D.h"
#include "object/prop/HoldableObject.h"
#include "object/prop/PropLevelGLTest.h"
#include "player/PlayerWeaponState.h"
#include "signal/switch/ZapSwitchHoldable.h"

using namespace Project;
using TWPlayer::PlayerState;

namespace {

// The gate stands at x 224, the exit beyond it on the left; the tower
// stands from x 1120 to the right wall, its top at y 160.
const double gateX = 224.0;
const double exitX = 128.0;
const double towerLeft = 1120.0;
const double towerTop = 160.0;

class PorterLevelGLTest : public PropLevelGLTest {
protected:
    PorterLevelGLTest() : PropLevelGLTest("porter-gl-home", "level/story/porter.fhm") {}

    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerWeaponState();
    }
    // Runs right (or left) until the player passes x, and lets the run
    // settle.
    void runRightTo(double x) {
        walkTo(x, SDLK_d);
        frames(5);
    }
    void runLeftTo(double x) {
        walkTo(x, SDLK_a);
        frames(5);
    }
    // Jumps while holding right until the player stands higher than y; the
    // right key is let go once the player is past stopX.
    void climbRight(double y, double stopX) {
        for (int jump = 0; jump < 4 && playerPosition().y() < y; ++jump) {
            key(SDLK_d, true);
            frames(10);
            key(SDLK_SPACE, true);
            for (int i = 0; i < 55; ++i) {
                if (i == 25) key(SDLK_SPACE, false);
                if (playerPosition().x() > stopX) key(SDLK_d, false);
                frames(1);
            }
            key(SDLK_SPACE, false);
            key(SDLK_d, false);
            frames(20);
        }
        frames(20);
    }
    // The receptor prop of the level with that look.
    TWObject::ZapSwitchHoldable* receptor(bool hollow) const {
        for (TWObject::ZapSwitchHoldable* found : withBodies<TWObject::ZapSwitchHoldable>()) {
            if (found->isHollow() == hollow) return found;
        }
        return nullptr;
    }
    // "q" aims the zapper; with the mouse over the receptor and the aim
    // resting on it, "q" zaps; Tab ends the aim.
    bool zapWhereItLies(TWObject::ZapSwitchHoldable& receptor) {
        press(SDLK_q);
        frames(20);
        if (actionState() != PlayerState::AimingZapper) return false;
        bool aimed = false;
        for (int i = 0; i < 60 && !aimed; ++i) {
            mouseOver(receptor.getPosition());
            frames(1);
            std::shared_ptr<Physics::PhysicsBody> target = weapons()->getAimTarget().lock();
            aimed = target && target->getParent() == &receptor && weapons()->isZapperAimValid();
        }
        if (!aimed) return false;
        press(SDLK_q);
        // The zap runs its course before Tab ends the aim.
        frames(30);
        press(SDLK_TAB);
        face(SDLK_d);
        frames(10);
        return true;
    }
    // Carries the barrel from the floor to the tower's foot and sets it
    // down there, then climbs onto the tower.
    void barrelStepAndClimb() {
        runRightTo(666.0);
        std::shared_ptr<TWObject::Activator> target = control()->getActivationTarget();
        ASSERT_TRUE(target);
        auto barrel = std::dynamic_pointer_cast<TWObject::HoldableObject>(target);
        ASSERT_TRUE(barrel);
        press(SDLK_e);
        frames(20);
        ASSERT_EQ(PlayerState::Holding, actionState());
        runRightTo(towerLeft - 82.0);
        press(SDLK_e);
        frames(40);
        EXPECT_FALSE(barrel->isHeld());
        EXPECT_GT(barrel->getPosition().x(), towerLeft - 72.0);
        EXPECT_LT(barrel->getPosition().x(), towerLeft);
        climbRight(towerTop, towerLeft + 18.0);
        ASSERT_GT(playerPosition().y(), towerTop);
    }
    // Whether the world point is inside the camera's view now.
    bool inView(const Math::Vector2& point) const {
        const Math::Vector2 view = game->getDisplay()->getCamera()->worldToView(point);
        return view.x() >= 0.0 && view.x() <= 1.0 && view.y() >= 0.0 && view.y() <= 1.0;
    }
    // The button receptor on the tower.
    std::shared_ptr<TWObject::ZapSwitchHoldable> takeButtonReceptor() {
        std::shared_ptr<TWObject::Activator> target = control()->getActivationTarget();
        auto button = std::dynamic_pointer_cast<TWObject::ZapSwitchHoldable>(target);
        if (!button) return nullptr;
        press(SDLK_e);
        frames(20);
        return actionState() == PlayerState::Holding ? button : nullptr;
    }

    };

TEST_F(PorterLevelGLTest, TheCarriedButtonReceptorOpensTheGateAndTheLevelEnds) {
    // From the start the exit and its gate are in sight.
    EXPECT_TRUE(inView(Math::Vector2(exitX, 100.0)));
    EXPECT_TRUE(inView(Math::Vector2(gateX, 100.0)));

    // The hollow receptor in the floor behind the start, zapped where it
    // lies, turns on.
    runRightTo(340.0);
    face(SDLK_a);
    frames(10);
    TWObject::ZapSwitchHoldable* hollow = receptor(true);
    ASSERT_TRUE(hollow);
    EXPECT_FALSE(hollow->isOn());
    ASSERT_TRUE(zapWhereItLies(*hollow));
    EXPECT_TRUE(hollow->isOn());
    EXPECT_EQ(PlayerState::Normal, actionState());

    // Over the barrel to the tower: without the barrel the tower is too
    // high. Its receptor, under its lamp, is in sight there.
    face(SDLK_d);
    climbRight(towerTop, towerLeft - 30.0);
    EXPECT_LT(playerPosition().y(), towerTop);
    EXPECT_GT(playerPosition().x(), 800.0);
    EXPECT_LT(playerPosition().x(), towerLeft);
    EXPECT_TRUE(inView(Math::Vector2(1216.0, 177.0)));
    // Back over the barrel to fetch it.
    face(SDLK_a);
    key(SDLK_a, true);
    for (int i = 0; i < 400 && playerPosition().x() > 640.0; ++i) {
        key(SDLK_SPACE, i % 40 < 20);
        frames(1);
    }
    key(SDLK_SPACE, false);
    key(SDLK_a, false);
    ASSERT_LT(playerPosition().x(), 640.0);
    face(SDLK_d);
    frames(40);

    barrelStepAndClimb();
    if (HasFatalFailure()) return;
    std::shared_ptr<TWObject::ZapSwitchHoldable> button = takeButtonReceptor();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isOn());

    // Down from the tower and back to the gate, which stops the player.
    runLeftTo(gateX + 80.0);
    key(SDLK_a, true);
    frames(60);
    key(SDLK_a, false);
    EXPECT_GT(playerPosition().x(), gateX);
    EXPECT_EQ(PlayerState::Holding, actionState());

    // Zapped in hand, the button opens the gate, and it stays open long
    // enough for a player who starts to run only half a second later: out,
    // and the level ends.
    press(SDLK_q);
    frames(5);
    EXPECT_TRUE(button->isOn());
    frames(30);
    key(SDLK_a, true);
    for (int i = 0; i < 60 && playerPosition().x() > gateX - 40.0; ++i) frames(1);
    EXPECT_LT(playerPosition().x(), gateX);
    runUntilFinished(600);
    key(SDLK_a, false);
    EXPECT_EQ(1, finished->count);
}

TEST_F(PorterLevelGLTest, TheButtonZappedOnTheTowerClosesBeforeThePlayerReachesTheGate) {
    barrelStepAndClimb();
    if (HasFatalFailure()) return;
    TWObject::ZapSwitchHoldable* button = receptor(false);
    ASSERT_TRUE(button);
    // A step back: the zapper cannot start inside the receptor.
    key(SDLK_a, true);
    for (int i = 0; i < 60 && playerPosition().x() > 1168.0; ++i) frames(1);
    key(SDLK_a, false);
    frames(20);
    ASSERT_TRUE(zapWhereItLies(*button));
    EXPECT_TRUE(button->isOn());

    face(SDLK_a);
    key(SDLK_a, true);
    runUntilFinished(240);
    key(SDLK_a, false);
    EXPECT_FALSE(button->isOn());
    EXPECT_GT(playerPosition().x(), gateX);
    EXPECT_EQ(0, finished->count);
}

}  // namespace
