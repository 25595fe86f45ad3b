// The platform gun's platforms: born a sensor, solid at the first check after
// which nothing touches them, never solid without their shape list, and their
// pulse with a period that may be zero.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/resource/GlobalResourceManager.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerTestWorld.h"
#include "weapon/PlatformGunPlatform.h"

using namespace PlayerTest;
using Project::TWWeapon::PlatformGunPlatform;

namespace {

class PlatformGunPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.addWall(Project::Spatial::AlignedBox2D(Vector2(-400, -32), Vector2(400, 0)));
        w.spawnAt(Vector2(0, 40));
        w.steps(40);  // the player settles on the floor
    }

    // One world step with the platform's two checks where the gun makes them.
    void step(PlatformGunPlatform& platform) {
        w.step([&platform] { platform.requestSolid(); });
        platform.trySolidify();
    }

    PlayerWorld w;
};

TEST_F(PlatformGunPlatformTest, APlatformMadeInsideThePlayerStaysASensorUntilThePlayerLeavesIt) {
    PlatformGunPlatform platform(w.position(), 0);
    ASSERT_TRUE(platform.getBody());
    EXPECT_TRUE(platform.isSensor());
    for (int i = 0; i < 5; ++i) step(platform);
    EXPECT_TRUE(platform.isSensor());
    // The sensor does not hold the player up or push it away.
    EXPECT_NEAR(0.0, w.position().x(), 1.0);

    w.physics()->getBody()->setPosition(Vector2(300, 40));
    step(platform);
    EXPECT_FALSE(platform.isSensor());
    // Solid for good, even when the player comes back onto it.
    w.physics()->getBody()->setPosition(Vector2(0, 40));
    step(platform);
    EXPECT_FALSE(platform.isSensor());
}

TEST_F(PlatformGunPlatformTest, APlatformThatNothingTouchesTurnsSolidInTheFirstStepAfterIt) {
    PlatformGunPlatform platform(Vector2(200, 200), 1);
    // Not before the gun asks for it.
    platform.trySolidify();
    EXPECT_TRUE(platform.isSensor());
    step(platform);
    EXPECT_FALSE(platform.isSensor());
    // A solid platform holds the player up.
    w.physics()->getBody()->setPosition(Vector2(200, 240));
    w.steps(60);
    EXPECT_GT(w.position().y(), 200.0);
}

TEST_F(PlatformGunPlatformTest, WithoutItsShapeListAPlatformHasNoBodyAndNeverTurnsSolid) {
    // A resource manager without the game's lists while the platform is made.
    auto bare = std::make_shared<Project::Resource::GlobalResourceManager>();
    Project::Resource::GlobalResourceManager::setInstance(bare);
    PlatformGunPlatform platform(Vector2(200, 200), 0);
    Project::Resource::GlobalResourceManager::setInstance(w.resources);
    EXPECT_FALSE(platform.getBody());
    step(platform);
    EXPECT_TRUE(platform.isSensor());
}

TEST(PlatformGunPlatformPulse, ThePulseSwingsBetweenTheBaseAndOneOncePerPeriod) {
    const struct {
        float seconds, period, base, expected;
    } cases[] = {
        {0.0f, 2.0f, 0.5f, 0.75f}, {0.5f, 2.0f, 0.5f, 1.0f}, {1.5f, 2.0f, 0.5f, 0.5f},
        {0.3f, 2.0f, 1.0f, 1.0f},  {1.5f, 2.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 1.0f},
        // No period: steady, never NaN.
        {0.5f, 0.0f, 0.3f, 1.0f},  {0.5f, -2.0f, 0.3f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const float alpha = PlatformGunPlatform::pulseAlpha(c.seconds, c.period, c.base);
        EXPECT_FALSE(std::isnan(alpha));
        EXPECT_NEAR(c.expected, alpha, 1e-5);
    }
}

}  // namespace
