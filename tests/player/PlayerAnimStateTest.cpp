// The player's animation state in a headless world with the game's own
// figure (data/): which legs the movement chooses, how transitions start
// from exactly the last pose, how the head turns toward the look target and
// the ponytail settles, and the guards against settings of zero and against
// scripted animations that never end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/SkeletonAnimation.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "player/PlayerAnimResources.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerBodyPortion.h"
#include "player/PlayerDangerEvent.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerWeaponFake.h"
#include "player/WorldClock.h"
#include "weapon/LaserSightRenderable.h"
#include "support/GameFolderTest.h"
#include "weapon/WeaponRenderable.h"

namespace {

using namespace PlayerTest;
using Project::TWPlayer::PlayerAnimState;
using Project::TWPlayer::PlayerControl;
using Project::TWPlayer::PlayerState;

// A weapon renderable that draws nothing.
class FakeWeaponRenderable : public TWWeapon::WeaponRenderable {
public:
    void draw(const Animation::PoseSlotDrawInfo&) const override {}
};

class FakeDrawnWeapon : public FakeWeapon {
public:
    FakeDrawnWeapon() : FakeWeapon(0) { setRenderable(std::make_shared<FakeWeaponRenderable>()); }
};

class PlayerAnimStateTest : public GameFolderTest {
protected:
    PlayerAnimStateTest() : GameFolderTest("player-anim") {}

    void SetUp() override {
        GameFolderTest::SetUp();
        w = makeWorldWithGameFigure();
        control()->setControlMode(PlayerControl::Directed);
        look(Vector2(300, 40));
        w->steps(20);
    }

    void TearDown() override {
        w.reset();
        GameFolderTest::TearDown();
    }

    std::shared_ptr<PlayerAnimState> anim() const { return w->manager->getPlayerAnimState(); }
    std::shared_ptr<PlayerControl> control() const { return w->control(); }
    // Looks at a point relative to the body.
    void look(const Vector2& offset) { control()->setDirectedLookPosition(w->position() + offset); }
    void move(bool right, bool left, bool walk) {
        control()->setDirectedInput(Input::moveRightAction, right);
        control()->setDirectedInput(Input::moveLeftAction, left);
        control()->setDirectedInput(Input::walkAction, walk);
    }
    const Animation::NodeProperties& node(int pose, const std::string& name) const {
        const Animation::NodeProperties* found = anim()->getWorkPose(pose)->findNode(name);
        EXPECT_TRUE(found) << name;
        static const Animation::NodeProperties none;
        return found ? *found : none;
    }

    std::unique_ptr<PlayerWorld> w;
};

TEST_F(PlayerAnimStateTest, TheLegsFollowTheMovementAndTheFacing) {
    struct Case {
        const char* what;
        bool right, left, walk;
        double lookX;
        int legState;
    };
    const Case cases[] = {
        {"still", false, false, false, 300, PlayerAnimState::Standing},
        {"running ahead", true, false, false, 300, PlayerAnimState::RunningForward},
        {"running back", false, true, false, 300, PlayerAnimState::RunningBackward},
        {"walking ahead", false, true, true, -300, PlayerAnimState::WalkingForward},
        {"walking back", true, false, true, -300, PlayerAnimState::WalkingBackward},
        {"running ahead facing left", false, true, false, -300, PlayerAnimState::RunningForward},
    };
    for (const Case& c : cases) {
        move(c.right, c.left, c.walk);
        for (int i = 0; i < 4; ++i) {
            look(Vector2(c.lookX, 40));
            w->step();
        }
        EXPECT_EQ(c.legState, anim()->getLegState()) << c.what;
        EXPECT_TRUE(w->physics()->isOnGround()) << c.what;
        const bool shown = anim()->getChannelSource(PlayerAnimState::LowerChannel) != nullptr;
        EXPECT_TRUE(shown) << c.what;
        // The whole figure, facing the look.
        EXPECT_EQ(c.lookX < 0, anim()->getAppliedPose()->findNode("root")->transform.getGlobalScaleX() < 0) << c.what;
        EXPECT_TRUE(anim()->getAppliedPose()->findNode("footL")) << c.what;
    }
    move(false, false, false);
    w->steps(4);

    // A short hop off the ground at low speed keeps the grounded legs; a
    // real jump soon counts as airborne.
    control()->setDirectedInput(Input::jumpAction, true);
    w->step();
    control()->setDirectedInput(Input::jumpAction, false);
    w->steps(3);
    EXPECT_FALSE(w->physics()->isOnGround());
    EXPECT_EQ(PlayerAnimState::Airborne, anim()->getLegState());
    // While airborne the jump animation follows the vertical speed.
    w->steps(10);
    EXPECT_EQ(PlayerAnimState::Airborne, anim()->getLegState());
    EXPECT_TRUE(anim()->getChannelSource(PlayerAnimState::LowerChannel));
}

TEST_F(PlayerAnimStateTest, ATransitionStartsFromExactlyTheLastPoseAndEndsOnTheNewOne) {
    const Animation::Pose before = *anim()->getWorkPose(PlayerAnimState::CurrentPose);
    w->state()->setHolding();
    EXPECT_TRUE(anim()->isInTransition(PlayerAnimState::UpperChannel));
    w->step();
    // Progress 0 in the step it starts: the arms are where they were.
    for (const char* name : {"torso", "upperArmL", "forearmL", "upperArmR", "forearmR"}) {
        EXPECT_EQ(before.findNode(name)->transform, node(PlayerAnimState::CurrentPose, name).transform) << name;
    }
    // Once the duration has passed the snapshot is gone and the pose is the
    // holding pose's own.
    w->steps(20);
    EXPECT_FALSE(anim()->isInTransition(PlayerAnimState::UpperChannel));
    std::shared_ptr<const Animation::Pose> hold =
        w->manager->getPlayerAnimResources()->getPoseEntry(2).getPose();
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->findNode("upperArmR")->transform, node(PlayerAnimState::CurrentPose, "upperArmR").transform);
}

TEST_F(PlayerAnimStateTest, SettingsOfZeroNeitherDivideByZeroNorHang) {
    w->set("player.anim.defaultTransDur", 0);
    w->set("player.anim.fallToJumpTransDur", 0);
    w->set("player.anim.jumpSpeedMin", 0);
    w->set("player.anim.jumpSpeedMax", 0);
    move(true, false, false);
    w->step();
    // A transition of no length is over at once.
    EXPECT_FALSE(anim()->isInTransition(PlayerAnimState::LowerChannel));
    control()->setDirectedInput(Input::jumpAction, true);
    w->steps(12);
    ASSERT_EQ(PlayerAnimState::Airborne, anim()->getLegState());
    for (const char* name : {"pelvis", "thighL", "shinR"}) {
        const Math::Transform2D& t = node(PlayerAnimState::CurrentPose, name).transform;
        EXPECT_TRUE(std::isfinite(t.getRotation().radians()) && std::isfinite(t.getTranslation().y())) << name;
    }
}

TEST_F(PlayerAnimStateTest, TheHeadTurnsLessForNearTargetsAndNotAtAll) {
    w->set("player.headTrackRotationRate", 1.0e6);
    // The turn from the animated head toward a target up and ahead, at a
    // distance from the head.
    auto turnAt = [&](double distance) {
        const Vector2 head = anim()->getNodeWorldPosition(PlayerAnimState::CurrentPose, "head");
        control()->setDirectedLookPosition(head + Vector2(1, 1) * (distance / std::sqrt(2.0)));
        w->steps(3);
        const Math::Angle animated = anim()->getNodeTransform(PlayerAnimState::BasePose, "head", "").getRotation();
        return Math::AngleDelta(anim()->getTrackedHeadAngle() - Math::AngleDelta(animated)).radians();
    };
    const double far = turnAt(200);
    EXPECT_GT(far, 0.05);
    EXPECT_NEAR(far / 2, turnAt(37), 1e-4);
    EXPECT_NEAR(far, turnAt(64), 1e-4);
    // Behind the player, the head keeps the tracked angle.
    const Math::Angle tracked = anim()->getTrackedHeadAngle();
    const Vector2 head = anim()->getNodeWorldPosition(PlayerAnimState::CurrentPose, "head");
    control()->setDirectedLookPosition(head + Vector2(-3, 40));
    w->step();
    EXPECT_EQ(tracked, anim()->getTrackedHeadAngle());
}

TEST_F(PlayerAnimStateTest, ThePonytailSwingsWithMotionAndSettlesAtRest) {
    // The first update after the parts are made does not move it.
    EXPECT_EQ(Math::Angle(), anim()->getPonytailAngle());
    w->set("player.anim.ponyGravityRotRate", 10.0);
    move(true, false, false);
    w->steps(25);
    move(false, false, false);
    w->steps(40);
    const double swung = anim()->getPonytailAngle().distanceTo(Math::Angle()).toDegrees();
    ASSERT_GT(swung, 2.0);
    // Composed up to the root, the node has exactly the ponytail's angle.
    EXPECT_NEAR(0.0,
                anim()->getNodeTransform(PlayerAnimState::CurrentPose, "ponytail", "")
                    .getRotation()
                    .distanceTo(anim()->getPonytailAngle())
                    .radians(),
                1e-9);
    // At rest it falls back at the gravity rate (10 degrees a second).
    w->steps(10);
    EXPECT_NEAR(swung - 10 * 0.017 * 10, anim()->getPonytailAngle().distanceTo(Math::Angle()).toDegrees(), 0.05);
    w->steps(static_cast<int>(std::ceil(swung / 0.17)));
    EXPECT_NEAR(0.0, anim()->getPonytailAngle().distanceTo(Math::Angle()).toDegrees(), 1e-6);
}

TEST_F(PlayerAnimStateTest, ALoopingScriptedAnimationEndsAfterItsLength) {
    auto resources = w->manager->getPlayerAnimResources();
    Project::TWPlayer::PlayerAnimEntry looping = resources->getAnimationEntry(0);  // running, looping
    ASSERT_TRUE(looping.getAnimation() && looping.getAnimation()->isLooping());
    EXPECT_FALSE(anim()->playCustomAnimation(Project::TWPlayer::PlayerAnimEntry(), true, true, Timing::Time(50),
                                             Timing::Time(50)));
    EXPECT_EQ(PlayerState::Normal, w->state()->getActionState());
    ASSERT_TRUE(anim()->playCustomAnimation(looping, true, true, Timing::Time(50), Timing::Time(50)));
    EXPECT_EQ(PlayerState::CustomAnimation, w->state()->getActionState());
    const int length = looping.getAnimation()->getNaturalDuration().getMilliseconds();
    w->steps(length / 17 - 2);
    EXPECT_EQ(PlayerState::CustomAnimation, w->state()->getActionState());
    w->steps(4);
    EXPECT_EQ(PlayerState::Normal, w->state()->getActionState());
}

TEST_F(PlayerAnimStateTest, TheBarrierFlashesOnDangerAndFades) {
    w->events->dispatchEvent(std::make_shared<Project::TWPlayer::PlayerDangerEvent>(2.0f));
    EXPECT_EQ(1.0f, anim()->getBarrierLevel());
    w->step();
    EXPECT_TRUE(anim()->getAppliedPose()->findNode("barrier")->enabled);
    // 1 / "player.effect.barrierFadeRate" seconds later it is gone.
    const double rate = w->settings->get("player.effect.barrierFadeRate").getDouble();
    w->steps(static_cast<int>(std::ceil(1.0 / rate / 0.017)));
    EXPECT_EQ(0.0f, anim()->getBarrierLevel());
    w->step();
    EXPECT_FALSE(anim()->getAppliedPose()->findNode("barrier")->enabled);
}

TEST_F(PlayerAnimStateTest, WeaponsHangOnTheirSlotsAndTheHandTakesAGrip) {
    auto weapon = std::make_shared<FakeDrawnWeapon>();
    w->weapons()->setWeapon(1, weapon);
    EXPECT_TRUE(anim()->getSlotItems().contains("weaponBack"));
    w->weapons()->setWeapon(1, std::shared_ptr<TWWeapon::Weapon>());
    EXPECT_FALSE(anim()->getSlotItems().contains("weaponBack"));
    w->weapons()->setWeapon(0, weapon);
    w->weapons()->setWeapon(0, std::make_shared<FakeDrawnWeapon>());
    EXPECT_TRUE(anim()->getSlotItems().contains("weapon"));
    w->steps(2);
    EXPECT_EQ("wristPistolGrip", anim()->getAppliedPose()->findNode("wristR")->slot);
}

TEST_F(PlayerAnimStateTest, AimPosesAtTheBandEdgesAreWholePoses) {
    auto resources = w->manager->getPlayerAnimResources();
    const std::uint32_t upNodes = resources->getPoseEntry(24).getPose()->getNodeCount();
    // Straight up, the up limit from either side, the forward band's ends,
    // the down limit.
    for (double degrees : {100.0, 119.9999, 120.0, 120.0001, 160.0, 185.0, 220.0}) {
        const double r = degrees * M_PI / 180.0;
        const Project::TWPlayer::PlayerPoseEntry entry =
            anim()->makeWeaponAimPose(Vector2(std::cos(r), std::sin(r)) * 200.0);
        ASSERT_TRUE(entry.getPose()) << degrees;
        EXPECT_GE(entry.getPose()->getNodeCount(), upNodes) << degrees;
    }
    // At the up limit the blend is the up pose itself.
    const Project::TWPlayer::PlayerPoseEntry edge = anim()->makeWeaponAimPose(Vector2(-100, 173.20508075688772));
    const Animation::Pose& up = *resources->getPoseEntry(24).getPose();
    for (Iterator::Iterator<std::string> names = up.getNodeNames(); names.hasNext();) {
        const std::string name = names.next();
        EXPECT_NEAR(0.0,
                    up.findNode(name)->transform.getRotation().distanceTo(
                        edge.getPose()->findNode(name)->transform.getRotation()).radians(),
                    1e-3)
            << name;
    }
}

TEST_F(PlayerAnimStateTest, AimingTheZapperShowsThePlayersOwnSight) {
    auto sight = anim()->getOwnLaserSight();
    // A frame: a step, then the effects.
    auto frame = [&] {
        w->step();
        w->world->runPhase(World::EffectPhase, stepTime);
    };
    frame();
    EXPECT_FALSE(sight->isEnabled());
    ASSERT_TRUE(w->state()->startZapperAim());
    frame();
    // The sight shows once the arm has come up into the aim.
    for (int i = 0; i < 60 && anim()->isInTransition(PlayerAnimState::UpperChannel); ++i) frame();
    frame();
    EXPECT_TRUE(sight->isEnabled());
    EXPECT_EQ(sight.get(), anim()->getSlotItems().get("laserSight").get());
    // From the zapper toward the aim.
    EXPECT_EQ(w->position() + anim()->getZapperPosition(PlayerAnimState::CurrentPose), sight->getStart());
    w->state()->endZapperAim();
    frame();
    EXPECT_FALSE(sight->isEnabled());
}

TEST_F(PlayerAnimStateTest, TheBodyPortionsSplitTheFigureAtTheTorso) {
    const std::vector<std::string>& upper = Project::TWPlayer::getBodyPortionNodes(0);
    const std::vector<std::string>& lower = Project::TWPlayer::getBodyPortionNodes(1);
    ASSERT_FALSE(upper.empty());
    EXPECT_EQ("torso", upper.front());
    EXPECT_EQ("pelvis", lower.front());
    for (const std::string& name : lower) EXPECT_TRUE(std::find(upper.begin(), upper.end(), name) == upper.end()) << name;
    for (const char* name : {"head", "ponytail", "zapper", "weapon"})
        EXPECT_TRUE(std::find(upper.begin(), upper.end(), name) != upper.end()) << name;
    for (const char* name : {"footL", "footR"})
        EXPECT_TRUE(std::find(lower.begin(), lower.end(), name) != lower.end()) << name;
}

}  // namespace
