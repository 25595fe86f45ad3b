// Carrying props: grabbing in reach, following the hold point, turning it
// with the wheel, losing the prop behind a wall, throwing, and a prop that
// vanishes while carried.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "geometry/physics/PhysicsUnits.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "foundation/event/ExplosionEvent.h"
#include "object/prop/HoldableObject.h"
#include "object/prop/ImpactBomb.h"
#include "player/PlayerDropHoldableEvent.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerTestWorld.h"

using namespace PlayerTest;
using Project::TWObject::HoldableObject;
using Project::TWPlayer::PlayerDropHoldableEvent;
using Project::TWPlayer::PlayerHoldObject;
using Project::TWPlayer::PlayerState;

namespace {

// A solid prop shape with the game's prop fixture.
std::shared_ptr<Spatial::ShapeList> propShapes(const Spatial::AlignedBox2D& box) {
    auto list = std::make_shared<Spatial::ShapeList>(box, "crate");
    list->setEntryText(0, "fixtureDef: < density: 1 friction: 0.6 category: {prop} mask: {wall player prop mechanism} >");
    return list;
}

// A floor at y 32, the player standing at x 100 facing right.
class PlayerHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.addWall(Spatial::AlignedBox2D(Vector2(0, 0), Vector2(2000, 32)));
        w.spawnAt(Vector2(100, 64));
        w.steps(30);
    }

    std::shared_ptr<HoldableObject> addCrate(const Vector2& at, double size = 24.0) {
        auto crate = std::make_shared<HoldableObject>();
        crate->setStoredPosition(at);
        crate->setShapeList(propShapes(Spatial::AlignedBox2D(size, size, Vector2())));
        w.world->addObject(crate, true);
        return crate;
    }

    std::shared_ptr<PlayerHoldObject> hold() const { return w.manager->getPlayerHoldObject(); }

    PlayerWorld w;
};

TEST_F(PlayerHoldTest, AGrabbedCrateFollowsTheHoldPointAndWeighsTheHeldMass) {
    std::shared_ptr<HoldableObject> crate = addCrate(w.position() + Vector2(60, 0));
    w.steps(20);
    const float ownMass = crate->getBody()->getMass();
    ASSERT_TRUE(crate->canActivate());
    crate->activate();
    ASSERT_TRUE(hold()->isHolding());
    EXPECT_EQ(crate.get(), hold()->getHeldObject());
    EXPECT_TRUE(crate->isHeld());
    EXPECT_EQ(PlayerState::Holding, w.state()->getActionState());
    EXPECT_FLOAT_EQ(Setting::findSetting("physics.hold.massWhileHeld").getFloat(), crate->getBody()->getMass());

    w.steps(60);
    EXPECT_LT((crate->getPosition() - w.control()->getHoldPosition()).length(), 6.0);

    // Walking carries it along.
    w.hold(Input::moveRightAction, true);
    w.steps(40);
    w.hold(Input::moveRightAction, false);
    w.steps(30);
    EXPECT_TRUE(hold()->isHolding());
    EXPECT_LT((crate->getPosition() - w.control()->getHoldPosition()).length(), 8.0);

    EventLog<PlayerDropHoldableEvent> drops;
    ASSERT_TRUE(hold()->release(false));
    EXPECT_FALSE(hold()->isHolding());
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    EXPECT_FLOAT_EQ(ownMass, crate->getBody()->getMass());
    ASSERT_EQ(1u, drops.events.size());
    EXPECT_FALSE(drops.events[0]->wasThrown());
    // Nothing left to let go of.
    EXPECT_FALSE(hold()->release(false));
}

TEST_F(PlayerHoldTest, GrabReachEndsAtTheGrabDistance) {
    const double reach = Setting::findSetting("player.grabMaxDist").getDouble();
    std::shared_ptr<HoldableObject> far = addCrate(w.position() + Vector2(reach + 20, 40));
    EXPECT_FALSE(hold()->tryGrab(*far));
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    std::shared_ptr<HoldableObject> near = addCrate(w.position() + Vector2(reach - 1, 0));
    EXPECT_TRUE(hold()->tryGrab(*near));
}

TEST_F(PlayerHoldTest, AWallBetweenPlayerAndCrateDropsIt) {
    std::shared_ptr<HoldableObject> crate = addCrate(w.position() + Vector2(50, 0));
    ASSERT_TRUE(hold()->tryGrab(*crate));
    w.step();
    ASSERT_TRUE(hold()->isHolding());
    // A thin wall appears between them.
    w.addWall(Spatial::AlignedBox2D(Vector2(w.position().x() + 20, 32), Vector2(w.position().x() + 22, 300)));
    w.step();
    EXPECT_FALSE(hold()->isHolding());
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
}

TEST_F(PlayerHoldTest, AThrowLeavesAtTheComputedSpeedClamped) {
    struct Case {
        double throwForce;
        double maxThrowAccel;
    };
    for (const Case& c : {Case{1.0, 10000.0}, Case{50.0, 300.0}, Case{0.0, 300.0}}) {
        SCOPED_TRACE(c.throwForce);
        w.set("physics.hold.throwForce", c.throwForce);
        w.set("physics.hold.maxThrowAccel", c.maxThrowAccel);
        std::shared_ptr<HoldableObject> crate = addCrate(w.position() + Vector2(40, 10));
        ASSERT_TRUE(hold()->tryGrab(*crate));
        w.steps(30);
        EventLog<PlayerDropHoldableEvent> drops;
        ASSERT_TRUE(hold()->release(true));
        const float mass = crate->getBody()->getMass();
        const double expected =
            std::min(c.maxThrowAccel, 64.0 * static_cast<double>(static_cast<float>(c.throwForce / mass)));
        EXPECT_NEAR(expected * w.control()->getFacingSign(), crate->getBody()->getLinearVelocity().x(), 1e-3);
        EXPECT_EQ(PlayerState::Throwing, w.state()->getActionState());
        ASSERT_EQ(1u, drops.events.size());
        EXPECT_TRUE(drops.events[0]->wasThrown());
        w.world->removeObject(crate.get());
        w.steps(40);
    }
}

TEST_F(PlayerHoldTest, ACrateDestroyedWhileCarriedFreesTheHands) {
    std::shared_ptr<HoldableObject> crate = addCrate(w.position() + Vector2(50, 0));
    ASSERT_TRUE(hold()->tryGrab(*crate));
    w.steps(3);
    w.world->removeObject(crate.get());
    crate.reset();
    EXPECT_EQ(nullptr, hold()->getHeldObject());
    EXPECT_FALSE(hold()->isHolding());
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    w.steps(5);
}

TEST_F(PlayerHoldTest, HoldAngleRoundsToTheNearestRightAngleAndRotateStepsWrap) {
    const double q = 0.5 * M_PI;
    struct Case {
        double angle;
        double expected;
    };
    for (const Case& c : {Case{0.2, 0.0}, Case{0.8, q}, Case{0.5 * q, q}, Case{-0.5 * q, 2.0 * M_PI - q},
                          Case{3.0 * q + 0.1, 3.0 * q}, Case{-0.2, 0.0}}) {
        SCOPED_TRACE(c.angle);
        auto crate = std::make_shared<HoldableObject>();
        crate->setStoredAngle(Math::Angle(c.angle));
        crate->setShapeList(propShapes(Spatial::AlignedBox2D(24, 24, Vector2())));
        w.world->addObject(crate, true);
        // Angles set through Math::Angle are wrapped; set Box2D's own angle
        // so negative halves are seen as such.
        crate->getBody()->getB2Body()->SetTransform(crate->getBody()->getB2Body()->GetPosition(), static_cast<float>(c.angle));
        EXPECT_NEAR(c.expected, crate->getHoldAngle().radians(), 1e-6);
        w.world->removeObject(crate.get());
    }
    hold()->setTargetAngle(Math::Angle());
    for (int i = 0; i < 4; ++i) hold()->rotateTarget(false);
    EXPECT_NEAR(0.0, std::fmod(hold()->getTargetAngle().radians(), 2.0 * M_PI - 1e-9), 1e-6);
    hold()->rotateTarget(true);
    EXPECT_NEAR(3.0 * q, hold()->getTargetAngle().radians(), 1e-6);
}

// Through the control: activate and fire in one step grab without a throw
// (the fire button acts by the state the step began in), and the two
// shot-adjust inputs (the wheel) turn the carried crate a step each way.
TEST_F(PlayerHoldTest, TheControlGrabsAndTheWheelTurnsTheCarriedCrate) {
    // The mouse rests left of the player, who faces it.
    std::shared_ptr<HoldableObject> crate = addCrate(w.position() + Vector2(-50, 0));
    w.steps(20);
    ASSERT_TRUE(w.control()->isFacingLeft());
    ASSERT_TRUE(w.control()->getActivationTarget());
    const auto tap = [this](std::initializer_list<int> actions) {
        for (int action : actions) w.hold(action, true);
        w.step();
        for (int action : actions) w.hold(action, false);
        w.step();
    };
    tap({Input::activateAction, Input::fireAction});
    ASSERT_TRUE(hold()->isHolding());
    EXPECT_EQ(PlayerState::Holding, w.state()->getActionState());
    w.steps(30);

    const double step = Math::degreesToRadians(Setting::findSetting("physics.hold.targetAngleInc").getDouble());
    ASSERT_GT(step, 0.0);
    const Math::Angle start = hold()->getTargetAngle();
    tap({Input::adjustShotUpAction});
    EXPECT_NEAR(step, hold()->getTargetAngle().sweepTo(start).radians(), 1e-9);
    tap({Input::adjustShotDownAction});
    tap({Input::adjustShotDownAction});
    EXPECT_NEAR(step, start.sweepTo(hold()->getTargetAngle()).radians(), 1e-9);
    // The crate follows its target.
    w.steps(90);
    EXPECT_LT(crate->getBody()->getAngle().distanceTo(hold()->getTargetAngle()).radians(), 0.1);
    EXPECT_TRUE(hold()->isHolding());

    // Not while nothing is carried.
    ASSERT_TRUE(hold()->release(false));
    const Math::Angle dropped = hold()->getTargetAngle();
    tap({Input::adjustShotUpAction});
    EXPECT_EQ(dropped.radians(), hold()->getTargetAngle().radians());
}

TEST_F(PlayerHoldTest, HeldMassKeepsInertiaPositiveForAFarCentreOfMass) {
    auto crate = std::make_shared<HoldableObject>();
    crate->setStoredPosition(w.position() + Vector2(40, 10));
    // A small box far from the prop's origin.
    crate->setShapeList(propShapes(Spatial::AlignedBox2D(8, 8, Vector2(600, 0))));
    w.world->addObject(crate, true);
    crate->setHeldMass();
    EXPECT_GT(crate->getBody()->getB2Body()->GetInertia(), 0.0f);
    EXPECT_FLOAT_EQ(Setting::findSetting("physics.hold.massWhileHeld").getFloat(), crate->getBody()->getMass());
    crate->restoreMass();
}

}  // namespace

namespace {

TEST_F(PlayerHoldTest, TeleportingOrResettingAHeldCrateDropsItFirst) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "teleport");
        const Vector2 start = w.position() + Vector2(50, 0);
        std::shared_ptr<HoldableObject> crate = addCrate(start);
        ASSERT_TRUE(hold()->tryGrab(*crate));
        w.steps(20);
        ASSERT_TRUE(crate->isHeld());
        const Vector2 target = reset ? start : Vector2(900, 200);
        if (reset)
            crate->reset();
        else
            crate->teleport(target);
        EXPECT_FALSE(hold()->isHolding());
        EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
        EXPECT_LT((crate->getPosition() - target).length(), 1e-3);
        EXPECT_EQ(Vector2(), crate->getBody()->getLinearVelocity());
        EXPECT_NEAR(0.0, crate->getBody()->getAngle().radians(), 1e-6);
        w.world->removeObject(crate.get());
        w.steps(5);
    }
}

// Whether the player held anything when each explosion went off.
class BlastWitness : public Event::Enabler {
public:
    explicit BlastWitness(std::shared_ptr<PlayerHoldObject> hold) : hold(std::move(hold)) {
        addObserver(std::make_shared<Event::MethodObserver<BlastWitness, Event::ExplosionEvent>>(
            this, &BlastWitness::onExplosion));
    }
    void onExplosion(const std::shared_ptr<const Event::ExplosionEvent>&) { holdingAtBlast.push_back(hold->isHolding()); }
    std::shared_ptr<PlayerHoldObject> hold;
    std::vector<bool> holdingAtBlast;
};

TEST_F(PlayerHoldTest, ABombThatGoesOffInTheHandsIsLetGoOfBeforeTheBlast) {
    auto bomb = std::make_shared<Project::TWObject::ImpactBomb>();
    bomb->setStoredPosition(w.position() + Vector2(50, 0));
    w.world->addObject(bomb, true);
    w.step();
    ASSERT_TRUE(hold()->tryGrab(*bomb));
    bomb->impact(bomb->getBody());
    std::weak_ptr<HoldableObject> held = bomb;
    bomb.reset();
    BlastWitness witness(hold());
    const int fuseSteps = Setting::findSetting("fuseBomb.fuseDuration").getInt() / 17 + 2;
    for (int i = 0; i < fuseSteps && !held.expired(); ++i) w.step();
    EXPECT_TRUE(held.expired());
    ASSERT_EQ(1u, witness.holdingAtBlast.size());
    EXPECT_FALSE(witness.holdingAtBlast[0]);
    EXPECT_FALSE(hold()->isHolding());
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
}

}  // namespace

namespace {

// A prop the player stops ignoring (a carried one set down, a pulled one let
// go of) is solid to her again as soon as the two no longer overlap. Box2D
// already calls shapes a hair apart touching: a prop set down just beside
// her must not stay ignored for that, or she walks through it. One left
// overlapping her stays ignored until she is out of it, and is solid after.
TEST_F(PlayerHoldTest, APropLetGoOfIsSolidOnceItNoLongerOverlapsThePlayer) {
    struct Case {
        const char* name;
        // From the player's side (her feet) to the prop's, world units;
        // below zero they overlap.
        double gap;
        bool passedThroughFirst;
    };
    for (const Case& c : {Case{"a hair beside her", 0.3, false}, Case{"overlapping her", -6.0, true}}) {
        SCOPED_TRACE(c.name);
        w.physics()->teleport(Vector2(1000, 64));
        w.steps(30);
        const double feetRadius = 11.0;
        const Vector2 start = w.position();
        auto barrel = std::make_shared<HoldableObject>();
        barrel->setStoredPosition(Vector2(start.x() + feetRadius + c.gap + 18.0, 56.0));
        barrel->setShapeList(propShapes(Spatial::AlignedBox2D(Vector2(-18, -24), Vector2(18, 24))));
        w.world->addObject(barrel, true);
        // Ignored for a few steps, as while carried, then let go of.
        for (int i = 0; i < 3; ++i) w.step([&] { w.physics()->addIgnoredBody(barrel->getBody()); });

        const auto walk = [this](int action) {
            w.hold(action, true);
            w.steps(50);
            w.hold(action, false);
            w.steps(20);
        };
        walk(Input::moveRightAction);
        EXPECT_EQ(c.passedThroughFirst, w.position().x() > barrel->getPosition().x())
            << "player " << w.position().x() << " prop " << barrel->getPosition().x();
        // Apart now: walking back into it, she stays on her side.
        const bool playerRight = w.position().x() > barrel->getPosition().x();
        walk(playerRight ? Input::moveLeftAction : Input::moveRightAction);
        EXPECT_EQ(playerRight, w.position().x() > barrel->getPosition().x())
            << "player " << w.position().x() << " prop " << barrel->getPosition().x();
        w.world->removeObject(barrel.get());
        w.steps(5);
    }
}

}  // namespace
