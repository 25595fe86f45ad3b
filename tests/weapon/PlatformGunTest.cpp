// The platform gun: when it may fire (aimed, standing on ground, the platform
// clear of denial zones, asked in that order), what a refused shot leaves,
// one platform of each kind with a new shot of a kind replacing the old one,
// clearing both, and the denial answer kept while the aim point stays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponState.h"
#include "weapon/PlatformGun.h"
#include "weapon/PlatformGunPlatform.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerState;
using Project::TWWeapon::PlatformGun;
using Project::TWWeapon::PlatformGunPlatform;

namespace {

// A standing player carrying the gun: ground to stand on, and off to the
// right a block of a wall type that is not ground.
class GunWorld {
public:
    GunWorld() {
        w.addWall(Project::Spatial::AlignedBox2D(Vector2(-800, 0), Vector2(800, 32)));
        w.addWall(Project::Spatial::AlignedBox2D(Vector2(1200, 0), Vector2(1600, 32)), 3);
        w.spawnAt(Vector2(0, 64));
        w.steps(20);
        gun = std::make_shared<PlatformGun>();
        w.world->addObject(gun, false);
        w.weapons()->setWeapon(0, gun);
    }

    // Aims the gun and waits until the aim pose is ready.
    void aim() {
        ASSERT_TRUE(w.state()->startWeaponAim());
        for (int i = 0; i < 120 && !w.weapons()->isAimPoseReady(); ++i) w.step();
        ASSERT_TRUE(w.weapons()->isAimPoseReady());
    }

    // A platform-denial zone over the box.
    void denyPlatformsIn(const Project::Spatial::AlignedBox2D& box) {
        auto zone = std::make_shared<Project::Collision::CollisionObject>(
            Project::Collision::layerSetOf(Project::Collision::PlatformDenialLayer));
        zone->addShape(std::make_shared<Project::Spatial::AlignedBox2D>(box));
        w.world->getCollisionManager().addObject(zone);
        zones.push_back(zone);
    }

    void moveTo(const Vector2& position, int steps) {
        w.physics()->getBody()->setPosition(position);
        w.steps(steps);
    }

    PlayerWorld w;
    std::shared_ptr<PlatformGun> gun;
    std::vector<std::shared_ptr<Project::Collision::CollisionObject>> zones;
};

class PlatformGunTest : public ::testing::Test {
protected:
    GunWorld t;
    PlayerWorld& w = t.w;
    std::shared_ptr<PlatformGun>& gun = t.gun;
    void aim() { t.aim(); }
    void denyPlatformsIn(const Project::Spatial::AlignedBox2D& box) { t.denyPlatformsIn(box); }
};

TEST(PlatformGunFire, AShotIsRefusedWithoutAimGroundOrAClearPlace) {
    const Project::Spatial::AlignedBox2D everywhere(Vector2(-2000, -2000), Vector2(2000, 2000));
    const struct {
        const char* name;
        std::function<void(GunWorld&)> setUp;
        bool canFire;
    } cases[] = {
        {"aimed on ground, clear", [](GunWorld& t) { t.aim(); }, true},
        {"not aimed", [](GunWorld&) {}, false},
        {"in the air", [](GunWorld& t) { t.aim(); t.moveTo(Vector2(0, 400), 1); }, false},
        {"on a wall that is not ground", [](GunWorld& t) { t.moveTo(Vector2(1400, 64), 40); t.aim(); }, false},
        {"into a denial zone", [&everywhere](GunWorld& t) { t.denyPlatformsIn(everywhere); t.aim(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GunWorld t;
        c.setUp(t);
        EXPECT_EQ(c.canFire, t.gun->canFire());
        t.gun->fire(0, Vector2(300, 300));
        EXPECT_EQ(c.canFire, t.gun->getPlatform(0) != nullptr);
        EXPECT_FALSE(t.gun->getPlatform(1));
    }
}

TEST_F(PlatformGunTest, ANewShotOfAKindReplacesItsPlatformAndSpecialClearsBoth) {
    aim();
    gun->fire(0, Vector2(300, 300));
    gun->fire(1, Vector2(-300, 300));
    std::weak_ptr<PlatformGunPlatform> first = gun->getPlatform(0);
    std::shared_ptr<PlatformGunPlatform> other = gun->getPlatform(1);
    ASSERT_TRUE(first.lock() && other);

    gun->fire(0, Vector2(500, 200));
    // The old platform and its body are gone; the other kind is untouched.
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(gun->getPlatform(0));
    EXPECT_EQ(Vector2(500, 200), gun->getPlatform(0)->getBody()->getPosition());
    EXPECT_EQ(other, gun->getPlatform(1));

    // Both kinds turn solid in the gun's next step: nothing touches them.
    w.step();
    EXPECT_FALSE(gun->getPlatform(0)->isSensor());
    EXPECT_FALSE(gun->getPlatform(1)->isSensor());

    gun->onWeaponSpecial();
    EXPECT_FALSE(gun->getPlatform(0));
    EXPECT_FALSE(gun->getPlatform(1));
    EXPECT_FALSE(gun->destroyAllPlatforms());
}

TEST_F(PlatformGunTest, ThePlatformsGoWithTheGunLeavingThePlayer) {
    aim();
    gun->fire(0, Vector2(300, 300));
    std::weak_ptr<PlatformGunPlatform> platform = gun->getPlatform(0);
    ASSERT_FALSE(platform.expired());
    w.weapons()->removeWeapon(0);
    EXPECT_TRUE(platform.expired());
}

TEST_F(PlatformGunTest, TheDenialAnswerIsKeptWhileTheAimPointStays) {
    aim();
    ASSERT_TRUE(gun->isAimClear());
    // A zone appears under the unchanged aim point: the old answer holds.
    denyPlatformsIn(Project::Spatial::AlignedBox2D(Vector2(-2000, -2000), Vector2(2000, 2000)));
    EXPECT_TRUE(gun->isAimClear());
}

}  // namespace
