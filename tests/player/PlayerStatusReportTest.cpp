// The level logic's view of the player: the real parts answer through the
// player manager, and only once the player is in a world.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/spatial/AlignedBox2D.h"
#include "player/PlayerStatusReport.h"
#include "player/PlayerTestWorld.h"

using namespace PlayerTest;
using Project::Spatial::AlignedBox2D;
using Project::TWPlayer::PlayerState;

namespace {

TEST(PlayerStatusReportTest, AnswersFromTheCurrentPartsOnceThePlayerIsSpawned) {
    PlayerWorld w;
    Project::TWPlayer::PlayerStatusReport report;
    EXPECT_FALSE(report.hasPlayer());

    w.addWall(AlignedBox2D(Vector2(-3000, -64), Vector2(3000, 0)));
    w.spawnAt(Vector2(0, 200));
    EXPECT_TRUE(report.hasPlayer());
    EXPECT_FALSE(report.isOnGround());
    w.steps(60);
    EXPECT_TRUE(report.isOnGround());
    EXPECT_EQ(PlayerState::Normal, report.getActionState());
    EXPECT_FALSE(report.isHoldingObject());

    // The facing follows where the player looks.
    w.control()->setControlMode(Project::TWPlayer::PlayerControl::Directed);
    w.control()->setDirectedLookVector(Vector2(-300, 0));
    w.step();
    EXPECT_FALSE(report.isFacingRight());
    w.control()->setDirectedLookVector(Vector2(300, 0));
    w.step();
    EXPECT_TRUE(report.isFacingRight());

    w.state()->setActionState(PlayerState::Throwing);
    EXPECT_EQ(PlayerState::Throwing, report.getActionState());

    // A new level's parts are no player until they are spawned.
    w.manager->createPlayerParts();
    EXPECT_FALSE(report.hasPlayer());
    w.manager.reset();
    EXPECT_FALSE(report.hasPlayer());
    EXPECT_FALSE(report.isOnGround());
}

}  // namespace
