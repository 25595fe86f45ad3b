/*
 * Checks that a player status sender, built by the status factory from a map object and parsed
 * with its StatusType property, answers from a fake player set as the shared query instance. The
 * test flips the fake player's public fields between queries and reads each sender directly, so
 * each answer reflects the player's state at the moment of asking. The instance is set before any
 * sender is queried and cleared at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "signal/logic/PlayerStatusQuery.h"
#include "signal/logic/PlayerStatusSender.h"
#include "support/LevelObjectTestSupport.h"

using namespace Project;
using TWSignal::PlayerStatusSender;

namespace {

// A player whose state the test sets.
class FakePlayer : public TWSignal::PlayerStatusQuery {
public:
    // Each override returns its field as it is at the call, so changing a field between queries
    // changes the next answer.
    bool hasPlayer() const override { return present; }
    int getActionState() const override { return actionState; }
    bool isOnGround() const override { return grounded; }
    bool isFacingRight() const override { return facingRight; }
    bool isHoldingObject() const override { return holding; }

    bool present = true;
    int actionState = 0;
    bool grounded = false;
    bool facingRight = false;
    bool holding = false;
};

// With nullptr the map object gets no StatusType property at all; the result is null when the
// factory makes no PlayerStatusSender, and only a made sender is parsed.
std::shared_ptr<PlayerStatusSender> sender(const char* statusType) {
    std::shared_ptr<Map::MapObject> object =
        statusType ? LevelObjectTest::mapObject("PlayerStatusSender", {{"StatusType", statusType}})
                   : LevelObjectTest::mapObject("PlayerStatusSender");
    auto made = std::dynamic_pointer_cast<PlayerStatusSender>(TWSignal::createStatusSender(*object));
    if (made) LevelObjectTest::parse(made, *object);
    return made;
}

// Each status reads the player at the moment of the query; names count only
// as written; without a player every sender is off.
TEST(PlayerStatusSender, ReadsThePlayerAtEachQuery) {
    auto player = std::make_shared<FakePlayer>();
    TWSignal::PlayerStatusQuery::setInstance(player);
    std::shared_ptr<PlayerStatusSender> normal = sender("IsNormal");
    std::shared_ptr<PlayerStatusSender> aimingWeapon = sender("IsAimingWeapon");
    std::shared_ptr<PlayerStatusSender> aimingZapper = sender("IsAimingZapper");
    std::shared_ptr<PlayerStatusSender> grounded = sender("IsGrounded");
    std::shared_ptr<PlayerStatusSender> facing = sender("IsFacingRight");
    std::shared_ptr<PlayerStatusSender> holding = sender("IsHoldingObject");
    std::shared_ptr<PlayerStatusSender> wrongCase = sender("isgrounded");
    std::shared_ptr<PlayerStatusSender> unnamed = sender(nullptr);
    ASSERT_TRUE(normal && wrongCase && unnamed);
    EXPECT_EQ(PlayerStatusSender::noStatus, wrongCase->getStatusType());

    EXPECT_TRUE(normal->isSignalOn());
    EXPECT_FALSE(aimingWeapon->isSignalOn());
    // State 4 turns IsNormal off and IsAimingWeapon on; state 5 then turns IsAimingZapper on.
    player->actionState = 4;
    EXPECT_FALSE(normal->isSignalOn());
    EXPECT_TRUE(aimingWeapon->isSignalOn());
    player->actionState = 5;
    EXPECT_TRUE(aimingZapper->isSignalOn());
    player->grounded = player->facingRight = player->holding = true;
    for (const auto& on : {grounded, facing, holding}) EXPECT_TRUE(on->isSignalOn());
    EXPECT_FALSE(wrongCase->isSignalOn());
    EXPECT_FALSE(unnamed->isSignalOn());

    // Grounded is still true here, so an off answer comes from the missing player alone.
    player->present = false;
    EXPECT_FALSE(grounded->isSignalOn());
    player->present = true;
    // Clearing the instance also leaves no fake player behind for later tests.
    TWSignal::PlayerStatusQuery::setInstance(nullptr);
    EXPECT_FALSE(grounded->isSignalOn());

    EXPECT_FALSE(TWSignal::createStatusSender(*LevelObjectTest::mapObject("ORGate")));
}

}  // namespace
