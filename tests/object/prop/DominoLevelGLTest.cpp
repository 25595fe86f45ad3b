// The story level "Domino" in the real game under a display, played with
// key and mouse events: the player lights the fuse bomb at the torch and
// sets it down by the first impact bomb; its blast strikes that bomb and the
// hollow switch beside it, which starts the pipe ahead. The struck bomb is
// carried to the pipe's bomb, whose strike makes it the next relay, and that
// one is carried to the bricks, which break; the player walks out and the
// level ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "object/fixture/BrickWall.h"
#include "object/prop/FuseBomb.h"
#include "object/prop/ImpactBomb.h"
#include "object/prop/PropLevelGLTest.h"
#include "signal/switch/ImpactSwitchHoldable.h"

using namespace Project;

namespace {

// The torch's flame stands at x 224; the brick wall from 1600 to 1664.
const double torchX = 224.0;
const double wallX = 1600.0;
// The curb right of the first impact bomb.
const double curbX = 864.0;
// A blast reaches 220 units; the player waits that far from the bomb.
const double blastReach = 230.0;

class DominoLevelGLTest : public PropLevelGLTest {
protected:
    DominoLevelGLTest() : PropLevelGLTest("domino-gl-home", "level/story/domino.fhm") {}

    // The struck impact bomb, or null.
    TWObject::ImpactBomb* litImpactBomb() const {
        for (TWObject::ImpactBomb* bomb : withBodies<TWObject::ImpactBomb>()) {
            if (bomb->isLit()) return bomb;
        }
        return nullptr;
    }
    // Runs after the prop (it may still roll from a blast) until it is in
    // reach in front, and picks it up. False when it is gone first.
    bool pickUpFromLeft(TWObject::HoldableObject& prop) {
        const std::weak_ptr<World::WorldObject> alive = prop.getSelf();
        face(SDLK_d);
        for (int i = 0; i < 300 && !alive.expired(); ++i) {
            const bool far = playerPosition().x() < prop.getPosition().x() - 45.0;
            key(SDLK_d, far);
            if (!far && control()->getActivationTarget().get() == &prop) {
                press(SDLK_e);
                frames(10);
                return holding();
            }
            frames(1);
        }
        key(SDLK_d, false);
        return false;
    }
    // Sets the carried bomb down and walks back out of its blast's reach.
    void setDownAndRetreat() {
        ASSERT_TRUE(holding());
        press(SDLK_e);
        frames(5);
        walkTo(playerPosition().x() - blastReach, SDLK_a);
    }
};

TEST_F(DominoLevelGLTest, BlastsPassedOnFromBombToBombBreakTheBricksAndTheLevelEnds) {
    // The pipes in the ceiling drop the fuse bomb and the first impact bomb.
    frames(90);
    std::vector<TWObject::FuseBomb*> fuseBombs = withBodies<TWObject::FuseBomb>();
    ASSERT_EQ(1u, fuseBombs.size());
    TWObject::FuseBomb* fuse = fuseBombs[0];
    ASSERT_EQ(1u, withBodies<TWObject::ImpactBomb>().size());
    std::vector<TWObject::ImpactSwitchHoldable*> switches = withBodies<TWObject::ImpactSwitchHoldable>();
    ASSERT_EQ(1u, switches.size());
    TWObject::ImpactSwitchHoldable* pipeSwitch = switches[0];
    EXPECT_TRUE(pipeSwitch->isHollow());
    const double firstBombX = withBodies<TWObject::ImpactBomb>()[0]->getPosition().x();

    // The fuse bomb, lit at the torch behind it, set down by the first
    // impact bomb.
    ASSERT_TRUE(pickUpFromLeft(*fuse));
    walkTo(torchX + 30.0, SDLK_a);
    frames(10);
    ASSERT_TRUE(fuse->isLit());
    walkTo(firstBombX - 70.0, SDLK_d);
    setDownAndRetreat();

    // Its blast strikes the impact bomb and the switch; the pipe, idle so
    // far, drops a second bomb.
    for (int i = 0; i < 240 && !litImpactBomb(); ++i) frames(1);
    TWObject::ImpactBomb* relay = litImpactBomb();
    ASSERT_TRUE(relay);
    EXPECT_TRUE(pipeSwitch->isOn());
    // The fuse bomb has gone off, and its pipe drops a new one: a blast set
    // off in the wrong place never leaves the level without a bomb.
    EXPECT_EQ(1u, withBodies<TWObject::FuseBomb>().size());
    frames(20);
    ASSERT_EQ(2u, withBodies<TWObject::ImpactBomb>().size());
    TWObject::ImpactBomb* next = nullptr;
    for (TWObject::ImpactBomb* bomb : withBodies<TWObject::ImpactBomb>()) {
        if (bomb != relay) next = bomb;
    }
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->isLit());

    // The struck bomb carried over the curb to the pipe's bomb.
    ASSERT_TRUE(pickUpFromLeft(*relay));
    face(SDLK_d);
    key(SDLK_d, true);
    key(SDLK_SPACE, true);
    frames(20);
    key(SDLK_SPACE, false);
    for (int i = 0; i < 40 && playerPosition().x() < curbX + 50.0; ++i) frames(1);
    key(SDLK_d, false);
    frames(5);
    EXPECT_GT(playerPosition().x(), curbX);
    // Set down by it; the blast may push the player, who stays near.
    const std::weak_ptr<World::WorldObject> nextAlive = next->getSelf();
    walkTo(next->getPosition().x() - 90.0, SDLK_d);
    ASSERT_TRUE(holding());
    press(SDLK_e);
    for (int i = 0; i < 240 && !nextAlive.expired() && !next->isLit(); ++i) frames(1);
    ASSERT_FALSE(nextAlive.expired());
    ASSERT_TRUE(next->isLit());
    // The bricks still stand.
    EXPECT_EQ(1u, withBodies<TWObject::BrickWall>().size());

    // And that one to the bricks.
    ASSERT_TRUE(pickUpFromLeft(*next));
    walkTo(wallX - 60.0, SDLK_d);
    setDownAndRetreat();
    for (int i = 0; i < 240 && !withBodies<TWObject::BrickWall>().empty(); ++i) frames(1);
    EXPECT_TRUE(withBodies<TWObject::BrickWall>().empty());

    walkTo(1720.0, SDLK_d);
    runUntilFinished(600);
    EXPECT_EQ(1, finished->count);
}

}  // namespace
