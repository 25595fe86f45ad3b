// Weapon stands: what a stand's object type puts on it, when the player may
// use it and what its prompt says, the exchange it hands to the player, and
// its bob with a period that may be zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "level/map/MapObject.h"
#include "player/PlayerState.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponFake.h"
#include "player/PlayerWeaponState.h"
#include "support/LevelObjectTestSupport.h"
#include "weapon/WeaponStand.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerState;
using Project::TWWeapon::WeaponInfo;
using Project::TWWeapon::WeaponStand;

namespace {

TEST(WeaponStandParse, TheObjectTypeNamesTheWeaponAndItsOption) {
    const struct {
        const char* type;
        const char* property;
        const char* value;
        WeaponInfo expected;
    } cases[] = {
        {"WeaponStand", nullptr, nullptr, WeaponInfo()},
        {"WeaponStandGrappleGun", nullptr, nullptr, WeaponInfo(0)},
        {"WeaponStandPlatformGun", nullptr, nullptr, WeaponInfo(1)},
        {"WeaponStandGravityCrossbow", nullptr, nullptr, WeaponInfo(2, 0)},
        {"WeaponStandGravityCrossbow", "ArrowType", "1", WeaponInfo(2, 1)},
        {"WeaponStandPolarityBeam", nullptr, nullptr, WeaponInfo(3, 0)},
        {"WeaponStandPolarityBeam", "Polarity", "1", WeaponInfo(3, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.property ? std::string(" ") + c.property : std::string()));
        std::shared_ptr<Project::Map::MapObject> object =
            c.property ? LevelObjectTest::mapObject(c.type, {{c.property, c.value}}, 7)
                       : LevelObjectTest::mapObject(c.type, {}, 7);
        ASSERT_TRUE(object);
        object->setPosition(Vector2(96, 32));
        auto stand = std::make_shared<WeaponStand>();
        LevelObjectTest::parse(stand, *object);
        EXPECT_EQ(c.expected.type, stand->getWeaponInfo().type);
        EXPECT_EQ(c.expected.option, stand->getWeaponInfo().option);
        // Its signal is on while it holds a weapon.
        EXPECT_EQ(c.expected.type != 4, stand->isSignalOn());
        EXPECT_EQ(Vector2(96, 32), stand->getPosition());
    }
}

TEST(WeaponStandParse, EmptyingAStandTurnsItsSignalOff) {
    WeaponStand stand;
    stand.setWeapon(WeaponInfo(1));
    EXPECT_TRUE(stand.isSignalOn());
    stand.setWeapon(WeaponInfo());
    EXPECT_FALSE(stand.hasWeapon());
    EXPECT_FALSE(stand.isSignalOn());
}

TEST(WeaponStandBob, AZeroOrMissingPeriodHoldsTheWeaponStill) {
    const struct {
        double seconds, period, magnitude, expected;
    } cases[] = {
        {0.5, 2.0, 4.0, 4.0},
        {1.5, 2.0, 4.0, -4.0},
        {1.0, 2.0, 4.0, 0.0},
        {0.5, 0.0, 4.0, 0.0},
        {0.5, -1.0, 4.0, 0.0},
        {0.5, std::numeric_limits<double>::quiet_NaN(), 4.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        const double offset = WeaponStand::bobOffset(c.seconds, c.period, c.magnitude);
        EXPECT_FALSE(std::isnan(offset));
        EXPECT_NEAR(c.expected, offset, 1e-9);
    }
}

// A standing player in an empty world, with the game's shape lists, and
// stands added to the world.
class WeaponStandTest : public ::testing::Test {
protected:
    void SetUp() override { w.spawnAt(Vector2()); }

    std::shared_ptr<WeaponStand> addStand(const WeaponInfo& info) {
        auto stand = std::make_shared<WeaponStand>();
        stand->setWeapon(info);
        w.world->addObject(stand, true);
        return stand;
    }

    // -1 for an empty slot.
    void carry(int active, int back) {
        w.weapons()->setWeapon(0, active < 0 ? nullptr : std::make_shared<FakeWeapon>(active));
        w.weapons()->setWeapon(1, back < 0 ? nullptr : std::make_shared<FakeWeapon>(back));
    }

    PlayerWorld w;
};

TEST_F(WeaponStandTest, ThePromptAndWhetherTheStandMayBeUsedFollowWhatThePlayerCarries) {
    const struct {
        WeaponInfo stand;
        int active, back;
        const char* prompt;
        bool canActivate;
    } cases[] = {
        {WeaponInfo(1), -1, -1, "Pick up Platform Gun", true},
        {WeaponInfo(1), 0, -1, "Pick up Platform Gun", true},
        {WeaponInfo(1), 0, 3, "Swap for Platform Gun", true},
        // The weapon the player already holds in hand.
        {WeaponInfo(1), 1, -1, "Pick up Platform Gun", false},
        {WeaponInfo(1), 1, 0, "Swap for Platform Gun", false},
        // The same type with another option: a newton crossbow in hand, a
        // kepler one on the stand.
        {WeaponInfo(2, 1), 2, -1, "Pick up Gravity Crossbow", true},
        {WeaponInfo(2, 0), 2, -1, "Pick up Gravity Crossbow", false},
        {WeaponInfo(), 3, -1, "Place Polarity Beam", true},
        {WeaponInfo(), 0, 1, "Place Grapple Gun", true},
        // An empty stand refuses empty hands.
        {WeaponInfo(), -1, -1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prompt) + " / " + std::to_string(c.active) + "," + std::to_string(c.back));
        std::shared_ptr<WeaponStand> stand = addStand(c.stand);
        carry(c.active, c.back);
        EXPECT_EQ(c.prompt, stand->getPrompt());
        EXPECT_EQ(c.canActivate, stand->canActivate());
    }
}

TEST_F(WeaponStandTest, OnlyAStandingOrZapperAimingPlayerMayUseAStand) {
    std::shared_ptr<WeaponStand> stand = addStand(WeaponInfo(1));
    ASSERT_TRUE(stand->canActivate());
    w.state()->setHolding();
    EXPECT_FALSE(stand->canActivate());
    w.state()->setNormal();
    EXPECT_TRUE(stand->canActivate());
}

TEST_F(WeaponStandTest, ActivatingHandsTheExchangeToThePlayer) {
    std::shared_ptr<WeaponStand> stand = addStand(WeaponInfo(1));
    // The stand's activation area waits on the activation layer, its point
    // in the middle of the area.
    ASSERT_TRUE(stand->getCollisionObject());
    EXPECT_GT(stand->getActivationPoint().y(), 0.0);
    EXPECT_EQ(stand.get(), stand->getSelfReference().lock().get());

    stand->activate();
    EXPECT_EQ(stand, w.weapons()->getPendingStand());
    EXPECT_NE(PlayerState::Normal, w.state()->getActionState());
}

}  // namespace
