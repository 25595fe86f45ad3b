// The grapple gun in a small world: a floor, a wall the claw holds on to and
// one it does not, the player standing between, aiming the gun.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "geometry/physics/RayCastHit.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "object/prop/HoldableObject.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponFake.h"
#include "weapon/GrappleGun.h"
#include "weapon/GrappleGunRenderable.h"
#include "weapon/GrappleProjectile.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerControl;
using Project::TWPlayer::PlayerState;
using Project::TWWeapon::GrappleGun;

namespace {

const int plainWall = 0;
const int grappleWall = 2;

// A floor, a grapple wall on the right at x 600 and a plain wall on the
// left at x -400; the player stands at x 100 holding the gun, aiming it.
class GrappleGunTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.addWall(Spatial::AlignedBox2D(Vector2(-1000, 0), Vector2(2000, 32)));
        w.addWall(Spatial::AlignedBox2D(Vector2(600, 32), Vector2(632, 800)), grappleWall);
        w.addWall(Spatial::AlignedBox2D(Vector2(-432, 32), Vector2(-400, 800)), plainWall);
        w.spawnAt(Vector2(100, 64));
        w.steps(30);
        gun = std::make_shared<GrappleGun>();
        w.world->addObject(gun, false);
        w.weapons()->setWeapon(0, gun);
        w.control()->setControlMode(PlayerControl::Directed);
        aim();
    }

    // Aims the gun and waits for the arm to be up (a shot needs the aim
    // pose ready).
    void aim() {
        w.state()->setActionState(PlayerState::AimingWeapon);
        ASSERT_EQ(PlayerState::AimingWeapon, w.state()->getActionState());
        for (int i = 0; i < 60 && !w.weapons()->isAimPoseReady(); ++i) w.step();
        ASSERT_TRUE(gun->canFire());
    }

    // Looks at the point and waits for the arm to aim there.
    void aimAt(const Vector2& target) {
        w.control()->setDirectedLookPosition(target);
        for (int i = 0; i < 60; ++i) {
            const Vector2 origin = w.weapons()->getAimOrigin();
            const double off = Math::Angle(target - origin).distanceTo(w.weapons()->getAimAngle()).radians();
            if (off < 0.01 && w.weapons()->isAimPoseReady()) break;
            w.step();
        }
    }

    // Fires level with the player, to the right or to the left.
    void fire(bool right) {
        aimAt(w.position() + Vector2(right ? 400.0 : -400.0, 0.0));
        gun->fire();
    }

    // Steps until the gun leaves the state, at most the count.
    bool stepWhile(GrappleGun::GrappleState state, int count) {
        for (int i = 0; i < count && gun->getGrappleState() == state; ++i) w.step();
        return gun->getGrappleState() != state;
    }

    // Where the claw's ray strikes when cast far along its flight.
    Project::Physics::RayCastHit castFromClaw() {
        const Vector2 origin = w.weapons()->getAimOrigin();
        return gun->getClaw()->castRay(origin, gun->getClaw()->getVelocity(), Project::Timing::Time(2000));
    }

    PlayerWorld w;
    std::shared_ptr<GrappleGun> gun;
};

TEST_F(GrappleGunTest, HookingAGrappleWallPullsThePlayerThereAndTheClawComesBack) {
    EXPECT_EQ(GrappleGun::Idle, gun->getGrappleState());
    EXPECT_TRUE(gun->isAimValid());
    fire(true);
    ASSERT_TRUE(gun->getClaw());
    EXPECT_EQ(GrappleGun::Flying, gun->getGrappleState());
    EXPECT_FALSE(gun->mayStopAiming());
    EXPECT_FALSE(gun->isAimValid());

    ASSERT_TRUE(stepWhile(GrappleGun::Flying, 60));
    ASSERT_EQ(GrappleGun::Hooked, gun->getGrappleState());
    EXPECT_EQ(PlayerState::Grappling, w.state()->getActionState());
    EXPECT_NEAR(600.0, gun->getGrapplePoint().x(), 0.01);

    // The player flies to the hook, gravity-free, and the gun lets go there.
    const double startX = w.position().x();
    const double startY = w.position().y();
    double lastX = startX;
    for (int i = 0; i < 120 && gun->getGrappleState() == GrappleGun::Hooked; ++i) {
        w.step();
        EXPECT_GE(w.position().x(), lastX);
        lastX = w.position().x();
        const double open = gun->getGunRenderable()->getClawOpen();
        EXPECT_TRUE(open >= 0.0 && open <= 1.0) << open;
    }
    EXPECT_GT(w.position().x() - startX, 400.0);
    EXPECT_NEAR(startY, w.position().y(), 8.0);
    EXPECT_EQ(GrappleGun::Returning, gun->getGrappleState());
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());

    ASSERT_TRUE(stepWhile(GrappleGun::Returning, 60));
    EXPECT_EQ(GrappleGun::Idle, gun->getGrappleState());
    EXPECT_FALSE(gun->getClaw());
}

TEST_F(GrappleGunTest, APlainWallSendsTheClawBackEvenWithoutAReturnSpeed) {
    for (double retractSpeed : {1600.0, 0.0}) {
        SCOPED_TRACE(retractSpeed);
        w.set("grappleGun.missRetractSpeed", retractSpeed);
        aim();
        fire(false);
        ASSERT_TRUE(stepWhile(GrappleGun::Flying, 60));
        EXPECT_EQ(GrappleGun::Returning, gun->getGrappleState());
        EXPECT_EQ(PlayerState::AimingWeapon, w.state()->getActionState());
        // 500 units back at the slowest return speed.
        ASSERT_TRUE(stepWhile(GrappleGun::Returning, 150));
        EXPECT_EQ(GrappleGun::Idle, gun->getGrappleState());
        EXPECT_TRUE(gun->mayStopAiming());
    }
}

// The claw's hit point measured against the range and against the
// minimum start distance: the range includes its limit, the minimum
// distance excludes it.
TEST_F(GrappleGunTest, RangeIncludesItsLimitAndTheMinimumStartDistanceExcludesIt) {
    struct Case {
        const char* name;
        double rangeSlack;     // added to the hit's distance from the aim origin
        double minStartSlack;  // added to the hit's distance from the player
        GrappleGun::GrappleState expected;
    };
    const double tiny = 1e-6;
    for (const Case& c : {Case{"range exactly reached", 0.0, -100.0, GrappleGun::Hooked},
                          Case{"just out of range", -tiny, -100.0, GrappleGun::Returning},
                          Case{"just beyond the minimum", 100.0, -tiny, GrappleGun::Hooked},
                          Case{"exactly the minimum", 100.0, 0.0, GrappleGun::Returning}}) {
        SCOPED_TRACE(c.name);
        gun->reset();
        w.state()->setNormal();
        aim();
        fire(true);
        const Project::Physics::RayCastHit hit = castFromClaw();
        ASSERT_FALSE(hit.getBody().expired());
        w.set("grappleGun.maxAimDist", (hit.getPoint() - w.weapons()->getAimOrigin()).length() + c.rangeSlack);
        w.set("grappleGun.grappleMinStartDist", (hit.getPoint() - w.position()).length() + c.minStartSlack);
        gun->onClawHit(hit);
        EXPECT_EQ(c.expected, gun->getGrappleState());
        EXPECT_EQ(c.expected == GrappleGun::Hooked ? PlayerState::Grappling : PlayerState::AimingWeapon,
                  w.state()->getActionState());
    }
}

TEST_F(GrappleGunTest, LeavingGrapplingOtherwiseLetsGoWithoutTouchingTheNewState) {
    fire(true);
    ASSERT_TRUE(stepWhile(GrappleGun::Flying, 60));
    ASSERT_EQ(GrappleGun::Hooked, gun->getGrappleState());
    w.state()->setActionState(PlayerState::CustomAnimation);
    EXPECT_EQ(GrappleGun::Returning, gun->getGrappleState());
    EXPECT_EQ(PlayerState::CustomAnimation, w.state()->getActionState());
}

TEST_F(GrappleGunTest, PuttingTheGunAwayEndsThePullWithinAStep) {
    fire(true);
    ASSERT_TRUE(stepWhile(GrappleGun::Flying, 60));
    w.steps(3);
    ASSERT_EQ(PlayerState::Grappling, w.state()->getActionState());
    auto other = std::make_shared<FakeWeapon>(Project::TWWeapon::polarityBeamType);
    w.weapons()->setWeapon(0, other);
    w.step();
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
}

// A solid prop whose grapple type asks to be grabbed, as tall as the
// player's shoulders, on the floor to the right of the player.
std::shared_ptr<Project::TWObject::HoldableObject> addGrabbableCrate(PlayerWorld& w, const Vector2& at) {
    auto list = std::make_shared<Spatial::ShapeList>(Spatial::AlignedBox2D(40.0, 48.0, Vector2()), "crate");
    list->setEntryText(
        0, "fixtureDef: < density: 1 friction: 0.6 category: {prop} mask: {wall player prop mechanism projectile} >");
    auto crate = std::make_shared<Project::TWObject::HoldableObject>();
    crate->setStoredPosition(at);
    crate->setShapeList(list);
    crate->setGrappleType(1);
    w.world->addObject(crate, true);
    return crate;
}

TEST_F(GrappleGunTest, AGrabbedPropFloatsToThePlayersHandsAndGetsItsGravityBack) {
    auto crate = addGrabbableCrate(w, Vector2(420, 56));
    w.steps(20);
    crate->getBody()->setGravityScale(0.5f);
    aimAt(crate->getPosition());
    gun->fire();
    ASSERT_TRUE(stepWhile(GrappleGun::Flying, 60));
    ASSERT_EQ(GrappleGun::Pulling, gun->getGrappleState());
    EXPECT_EQ(0.0f, crate->getBody()->getGravityScale());

    ASSERT_TRUE(stepWhile(GrappleGun::Pulling, 200));
    EXPECT_EQ(GrappleGun::Idle, gun->getGrappleState());
    EXPECT_EQ(0.5f, crate->getBody()->getGravityScale());
    EXPECT_EQ(crate.get(), w.manager->getPlayerHoldObject()->getHeldObject());
    EXPECT_EQ(PlayerState::Holding, w.state()->getActionState());
}

TEST_F(GrappleGunTest, ReleasingAGrabRestoresGravityAtOnce) {
    auto crate = addGrabbableCrate(w, Vector2(420, 56));
    w.steps(20);
    crate->getBody()->setGravityScale(0.75f);
    aimAt(crate->getPosition());
    gun->fire();
    ASSERT_TRUE(stepWhile(GrappleGun::Flying, 60));
    ASSERT_EQ(GrappleGun::Pulling, gun->getGrappleState());
    EXPECT_TRUE(gun->release());
    EXPECT_EQ(0.75f, crate->getBody()->getGravityScale());
    EXPECT_EQ(GrappleGun::Returning, gun->getGrappleState());
    EXPECT_FALSE(gun->release());
}

TEST(GrappleGunRenderableTest, ClawOpeningStaysWithinClosedAndOpen) {
    Project::TWWeapon::GrappleGunRenderable renderable;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double set;
        double expected;
    } cases[] = {{0.4, 0.4}, {1.7, 1.0}, {-0.2, 0.0}, {nan, 0.0}, {1.0, 1.0}, {0.0, 0.0}};
    for (const auto& c : cases) {
        renderable.setClawOpen(c.set);
        EXPECT_EQ(c.expected, renderable.getClawOpen()) << c.set;
    }
}

}  // namespace
