// Kepler bodies register themselves with a manager that the first of them
// hands to the world, and the manager sums their inverse-square pull.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "gameworld/GameWorld.h"
#include "object/target/FixedKeplerBody.h"
#include "object/target/KeplerBody.h"
#include "object/target/KeplerBodyManager.h"

using namespace Project;
using Math::Vector2;
using TWWeapon::KeplerBody;
using TWWeapon::KeplerBodyManager;

namespace {

class KeplerBodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_shared<Setting::SettingManager>("");
        settings->set("crossbow.kepler.refAccel", Setting::SettingValue(40.0));
        settings->set("crossbow.kepler.refDist", Setting::SettingValue(100.0));
        Setting::SettingManager::setInstance(settings);
        world = std::make_shared<World::GameWorld>();
        World::GameWorld::setInstance(world);
    }

    Vector2 pullAt(const Vector2& point) { return KeplerBodyManager::getInstance()->getAcceleration(point); }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<World::GameWorld> world;
};

TEST_F(KeplerBodyTest, TheFirstBodyMakesTheManagerAndTheWorldKeepsIt) {
    EXPECT_FALSE(KeplerBodyManager::hasInstance());
    {
        FixedKeplerBody body(Vector2(0, 0), 1);
        ASSERT_TRUE(KeplerBodyManager::hasInstance());
        EXPECT_TRUE(KeplerBodyManager::getInstance()->hasBody(&body));
    }
    // The body left, the manager stays with the world's objects until the
    // next level empties it; the next level's first body makes a new one.
    ASSERT_TRUE(KeplerBodyManager::hasInstance());
    EXPECT_EQ(0u, KeplerBodyManager::getInstance()->getBodyCount());
    world->clear();
    EXPECT_FALSE(KeplerBodyManager::hasInstance());
    FixedKeplerBody next(Vector2(0, 0), 1);
    ASSERT_TRUE(KeplerBodyManager::hasInstance());
    EXPECT_EQ(1u, KeplerBodyManager::getInstance()->getBodyCount());
}

TEST_F(KeplerBodyTest, WithoutAWorldThereIsNoManager) {
    World::GameWorld::setInstance(nullptr);
    FixedKeplerBody body(Vector2(0, 0), 1);
    EXPECT_FALSE(KeplerBodyManager::hasInstance());
}

TEST_F(KeplerBodyTest, PullsFallWithTheSquareOfTheDistance) {
    FixedKeplerBody near(Vector2(100, 0), 1);
    FixedKeplerBody far(Vector2(200, 0), 1);
    Vector2 pull = pullAt(Vector2(0, 0));
    EXPECT_NEAR(1.25 * 40.0, pull.x(), 1e-9);
    EXPECT_NEAR(0.0, pull.y(), 1e-9);

    // Strength scales; an inactive body pulls nothing.
    far.strength = 4;
    EXPECT_NEAR(2.0 * 40.0, pullAt(Vector2(0, 0)).x(), 1e-9);
    near.active = false;
    EXPECT_NEAR(40.0, pullAt(Vector2(0, 0)).x(), 1e-9);
}

TEST_F(KeplerBodyTest, ABodyAtThePointIsSkippedAndTheOthersStillPull) {
    FixedKeplerBody here(Vector2(0, 0), 8);
    FixedKeplerBody above(Vector2(0, 50), 1);
    Vector2 pull = pullAt(Vector2(0, 0));
    EXPECT_EQ(0.0, pull.x());
    EXPECT_NEAR(160.0, pull.y(), 1e-9);
    // A reference distance of 0 makes no pull rather than an infinite one.
    settings->set("crossbow.kepler.refDist", Setting::SettingValue(0.0));
    EXPECT_EQ(Vector2(0, 0), pullAt(Vector2(10, 10)));
}

}  // namespace
