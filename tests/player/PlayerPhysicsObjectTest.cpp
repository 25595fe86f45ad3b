// The player's body under scripted input on a small world: running, the
// jump, ground and landing, slopes both ways, crests and ledges, props,
// escaping a wall, the ground fixture and explosions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "foundation/event/ExplosionEvent.h"
#include "geometry/physics/BodyDef.h"
#include "foundation/iterator/STLContainerIterator.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/Triangle2D.h"
#include "object/prop/HoldableObject.h"
#include "player/PlayerDangerEvent.h"
#include "player/PlayerTestWorld.h"

using namespace PlayerTest;
using Project::Spatial::AlignedBox2D;
using Project::Spatial::Triangle2D;

namespace {

const double tanThirty = std::tan(Math::PI / 6);

// A floor whose top is y = 0, and the player standing on it at x.
void standOnFloor(PlayerWorld& w, double x = 0.0) {
    w.addWall(AlignedBox2D(Vector2(-3000, -64), Vector2(3000, 0)));
    w.spawnAt(Vector2(x, 31));
    w.steps(10);
}

// The feet: the body's origin stands 30 world units above them.
double feet(const PlayerWorld& w) { return w.position().y() - 30.0; }

TEST(PlayerPhysicsObjectTest, RunningAddsItsAccelerationUpToTheTopSpeedAndNoFurther) {
    PlayerWorld w;
    standOnFloor(w);
    ASSERT_TRUE(w.physics()->isOnGround());
    const double accel = w.settings->get("physics.player.runAccel").getDouble();
    const double top = w.settings->get("physics.player.maxRunSpeed").getDouble();

    // The velocity phase 2 sets, before the physics step's friction.
    w.hold(Input::moveRightAction, true);
    std::vector<double> set;
    for (int i = 0; i < 40; ++i) w.step([&] { set.push_back(w.velocity().x()); });
    EXPECT_NEAR(accel * stepTime.getSeconds(), set[0], 1e-3);
    for (size_t i = 1; i < set.size(); ++i) EXPECT_LE(set[i], top + 1e-3);
    EXPECT_NEAR(top, set.back(), 1e-3);
    EXPECT_GT(w.position().x(), 150.0);

    // A player pushed faster is neither pushed further nor slowed...
    w.physics()->getBody()->setLinearVelocity(Vector2(top + 200, 0));
    double after = 0.0;
    w.step([&] { after = w.velocity().x(); });
    EXPECT_NEAR(top + 200, after, 1e-3);
    // ...and running against the motion brakes by the full step.
    w.hold(Input::moveRightAction, false);
    w.hold(Input::moveLeftAction, true);
    w.physics()->getBody()->setLinearVelocity(Vector2(top + 200, 0));
    w.step([&] { after = w.velocity().x(); });
    EXPECT_NEAR(top + 200 - accel * stepTime.getSeconds(), after, 1e-3);
}

TEST(PlayerPhysicsObjectTest, RunningBothWaysOverMirroredSlopesIsMirrored) {
    // A 30 degree slope rising away from the start onto a plateau, once to
    // the right and once, mirrored, to the left; the player runs up it.
    std::vector<Vector2> paths[2];
    for (int side = 0; side < 2; ++side) {
        const double d = side == 0 ? 1.0 : -1.0;
        PlayerWorld w;
        const double run = 346.4;
        const double rise = run * tanThirty;
        w.addWall(AlignedBox2D(Vector2(-3000, -64), Vector2(3000, 0)));
        w.addWall(Triangle2D(Vector2(0, 0), Vector2(d * run, 0), Vector2(d * run, rise)));
        w.addWall(AlignedBox2D(Vector2(d * run, 0), Vector2(d * (run + 800), rise)));
        w.spawnAt(Vector2(-d * 100, 31));
        w.steps(10);
        w.hold(d > 0 ? Input::moveRightAction : Input::moveLeftAction, true);
        for (int i = 0; i < 150; ++i) {
            w.step();
            paths[side].push_back(w.position());
        }
        SCOPED_TRACE(side);
        // Up the slope and onto the plateau.
        EXPECT_GT(feet(w), rise - 1.0);
        EXPECT_GT(d * w.position().x(), run + 50);
    }
    for (size_t i = 0; i < paths[0].size(); ++i) {
        EXPECT_NEAR(paths[0][i].x(), -paths[1][i].x(), 0.5) << "step " << i;
        EXPECT_NEAR(paths[0][i].y(), paths[1][i].y(), 0.5) << "step " << i;
    }
}

// The highest the feet get over the floor after the jump button is held
// for holdSteps steps from standing.
double jumpHeight(int holdSteps, PlayerWorld& w) {
    standOnFloor(w);
    double highest = 0.0;
    for (int i = 0; i < 60; ++i) {
        w.hold(Input::jumpAction, i < holdSteps);
        w.step();
        highest = std::max(highest, feet(w));
    }
    return highest;
}

TEST(PlayerPhysicsObjectTest, ATapJumpsLowerThanAHeldJumpOfAboutThreeTiles) {
    double tap, held;
    {
        PlayerWorld w;
        tap = jumpHeight(1, w);
    }
    {
        PlayerWorld w;
        held = jumpHeight(40, w);
    }
    EXPECT_GT(tap, 20.0);
    EXPECT_GT(held, tap + 40.0);
    // Three tiles of 32 world units.
    EXPECT_NEAR(96.0, held, 12.0);
}

TEST(PlayerPhysicsObjectTest, AJumpAndItsLandingRaiseTheirTriggersOnce) {
    PlayerWorld w;
    standOnFloor(w);
    EXPECT_EQ(1, w.triggers->landings);  // the spawn's first touch of ground
    w.triggers->landings = 0;
    w.hold(Input::jumpAction, true);
    bool leftGround = false;
    for (int i = 0; i < 80; ++i) {
        w.step();
        leftGround = leftGround || !w.physics()->isOnGround();
    }
    EXPECT_TRUE(leftGround);
    EXPECT_TRUE(w.physics()->isOnGround());
    // Holding the button on landing does not jump again.
    EXPECT_EQ(1, w.triggers->jumps);
    EXPECT_EQ(1, w.triggers->landings);
}

TEST(PlayerPhysicsObjectTest, AJumpPressedInTheAirJumpsOnLandingWithinTheDelay) {
    // The step in which a fall onto the floor first finds ground.
    int landingStep = -1;
    {
        PlayerWorld probe;
        probe.addWall(AlignedBox2D(Vector2(-3000, -64), Vector2(3000, 0)));
        probe.spawnAt(Vector2(0, 131));
        for (int i = 0; i < 60 && landingStep < 0; ++i) {
            probe.step();
            if (probe.physics()->isOnGround()) landingStep = i;
        }
    }
    ASSERT_GT(landingStep, 10);
    // The jump can start in the step after; a press made earlier than that
    // by less than the buffer still jumps: with 17 ms steps and 100 ms five
    // steps (85 ms) do and six (102 ms) do not, with 120 ms seven do and
    // eight do not.
    struct Case {
        double buffer;
        int early;
        int jumps;
    };
    for (const Case& c : {Case{100, 5, 1}, Case{100, 6, 0}, Case{120, 7, 1}, Case{120, 8, 0}}) {
        SCOPED_TRACE(testing::Message() << c.buffer << " ms, " << c.early << " steps early");
        PlayerWorld w;
        w.set("player.jumpBufferDelay", c.buffer);
        w.addWall(AlignedBox2D(Vector2(-3000, -64), Vector2(3000, 0)));
        w.spawnAt(Vector2(0, 131));
        for (int i = 0; i < 60; ++i) {
            w.hold(Input::jumpAction, i == landingStep + 1 - c.early);
            w.step();
        }
        EXPECT_EQ(c.jumps, w.triggers->jumps);
    }
}

// A prop: a 48 x 24 crate centred at position.
std::shared_ptr<TWObject::HoldableObject> addCrate(PlayerWorld& w, const Vector2& position) {
    auto list = std::make_shared<Spatial::ShapeList>(AlignedBox2D(48, 24, Vector2()), "crate");
    list->setEntryText(0, "fixtureDef: < density: 1 friction: 0.8 category: {prop} mask: {player wall prop} >");
    auto crate = std::make_shared<TWObject::HoldableObject>();
    crate->setShapeList(list);
    crate->setStoredPosition(position);
    w.world->addObject(crate, true);
    return crate;
}

TEST(PlayerPhysicsObjectTest, NoJumpOffAFallingPropButOffAResting) {
    for (bool falling : {true, false}) {
        SCOPED_TRACE(falling);
        PlayerWorld w;
        w.addWall(AlignedBox2D(Vector2(-3000, -64), Vector2(3000, 0)));
        const double crateY = falling ? 600.0 : 12.0;
        std::shared_ptr<TWObject::HoldableObject> crate = addCrate(w, Vector2(0, crateY));
        w.spawnAt(Vector2(0, crateY + 12 + 30.5));
        w.steps(4);
        ASSERT_TRUE(w.physics()->isOnGround());
        ASSERT_EQ(crate->getBody(), w.physics()->getGroundBody());
        EXPECT_EQ(!falling, crate->isGrounded());
        w.hold(Input::jumpAction, true);
        w.steps(8);
        EXPECT_EQ(falling ? 0 : 1, w.triggers->jumps);
    }
}

TEST(PlayerPhysicsObjectTest, WalkingOverACrestFollowsTheSlopeAndOffALedgeFalls) {
    // Flat ground ending at x = 0 in a crest, a 30 degree slope down to a
    // floor (one wall, so that no seam lies at the crest), or in a sheer
    // ledge. Running over the crest at full speed the player leaves the
    // ground for a moment; the turn onto the slope brings them down on it
    // soon, where without the turn they fly on like off the ledge.
    struct Case {
        bool slope;
        bool turnOn;
        const char* name;
    };
    const Case cases[] = {{true, true, "crest"}, {true, false, "crest without the turn"}, {false, true, "ledge"}};
    int airborne[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(cases[c].name);
        PlayerWorld w;
        if (!cases[c].turnOn) w.set("physics.player.downSlopeTrans.vyThresh", -1e9);
        const double run = 600.0;
        const double drop = run * tanThirty;
        if (cases[c].slope) {
            const std::vector<Vector2> outline = {Vector2(-1500, -drop - 64), Vector2(run, -drop - 64),
                                                  Vector2(run, -drop), Vector2(0, 0), Vector2(-1500, 0)};
            w.addWall(Spatial::ConvexPolygon2D(Iterator::STLContainerIterator<std::vector<Vector2>>::create(outline)));
        } else {
            w.addWall(AlignedBox2D(Vector2(-1500, -drop - 64), Vector2(0, 0)));
        }
        w.addWall(AlignedBox2D(Vector2(0, -drop - 64), Vector2(3000, -drop)));
        w.spawnAt(Vector2(-500, 31));
        w.steps(5);
        w.hold(Input::moveRightAction, true);
        bool turned = false;
        for (int i = 0; i < 120 && w.position().x() < run - 60; ++i) {
            const Vector2 before = w.velocity();
            w.step();
            if (w.position().x() < 0) continue;
            if (!w.physics()->isOnGround()) ++airborne[c];
            // The step that leaves the ground turns the velocity down the
            // slope: 30 degrees below the horizontal.
            if (w.physics()->hasGroundChanged() && !w.physics()->isOnGround()) {
                turned = std::fabs(w.velocity().y() / w.velocity().x() + tanThirty) < 0.01 && before.y() > -1.0;
            }
        }
        EXPECT_EQ(cases[c].slope && cases[c].turnOn, turned);
    }
    EXPECT_LT(2 * airborne[0], airborne[1]);
    EXPECT_LE(airborne[0], 8);
    EXPECT_GT(airborne[2], 15);
}

TEST(PlayerPhysicsObjectTest, ABodySwappedIntoAWallMovesOutByTheSmallestRoom) {
    // The grapple body (a circle of radius 14) fits where the standing body
    // (feet 30 below and head 26 above the origin) does not. Escapes are
    // tried in steps of 4 world units, up before down before right before
    // left.
    struct Case {
        const char* name;
        AlignedBox2D wall;
        int checks;
        Vector2 move;
    };
    const Case cases[] = {
        {"ceiling 20 above", AlignedBox2D(Vector2(-200, 20), Vector2(200, 80)), 12, Vector2(0, -8)},
        {"floor 20 below", AlignedBox2D(Vector2(-200, -80), Vector2(200, -20)), 12, Vector2(0, 12)},
        {"no checks", AlignedBox2D(Vector2(-200, 20), Vector2(200, 80)), 0, Vector2(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        w.set("physics.player.numEmbedEscapeChecks", c.checks);
        w.addWall(c.wall);
        w.spawnAt(Vector2(0, 300));
        w.state()->startGrapple();
        ASSERT_EQ(TWPlayer::PlayerPhysicsObject::GrappleBody, w.physics()->getBodyMode());
        w.physics()->setPosition(Vector2(0, 0));
        ASSERT_FALSE(w.physics()->overlapsAt(Vector2()));
        w.state()->setNormal();
        ASSERT_EQ(TWPlayer::PlayerPhysicsObject::StandingBody, w.physics()->getBodyMode());
        EXPECT_NEAR(c.move.x(), w.position().x(), 1e-3);
        EXPECT_NEAR(c.move.y(), w.position().y(), 1e-3);
        EXPECT_EQ(c.checks == 0, w.physics()->overlapsAt(Vector2()));
    }
}

TEST(PlayerPhysicsObjectTest, TheGroundFixtureIsHandedOutOnlyWhileItBelongsToTheGround) {
    PlayerWorld w;
    w.addWall(AlignedBox2D(Vector2(-3000, -64), Vector2(3000, -100)));
    // A platform whose fixtures are rebuilt, as a conveyor's treads are.
    Physics::BodyDef def;
    def.setType(b2_kinematicBody);
    std::shared_ptr<Physics::PhysicsBody> platform = w.world->getPhysicsWorld().createBody(def);
    platform->addShape(AlignedBox2D(Vector2(-200, -32), Vector2(200, 0)), Physics::FixtureDef());
    b2Fixture* tread = platform->getB2Body()->GetFixtureList();
    tread->SetFilterData(TWMap::wallFilter(0));
    w.spawnAt(Vector2(0, 31));
    w.steps(3);
    ASSERT_EQ(platform, w.physics()->getGroundBody());
    EXPECT_EQ(tread, w.physics()->getGroundFixture());

    platform->getB2Body()->DestroyFixture(tread);
    EXPECT_EQ(nullptr, w.physics()->getGroundFixture());
    platform->addShape(AlignedBox2D(Vector2(-200, -32), Vector2(200, 0)), Physics::FixtureDef());
    platform->getB2Body()->GetFixtureList()->SetFilterData(TWMap::wallFilter(0));
    w.step();
    EXPECT_EQ(platform->getB2Body()->GetFixtureList(), w.physics()->getGroundFixture());

    platform.reset();
    EXPECT_EQ(nullptr, w.physics()->getGroundFixture());
    EXPECT_FALSE(w.physics()->getGroundBody());
}

TEST(PlayerPhysicsObjectTest, AnExplosionsDangerCountsTheRaysThatCrossThePlayer) {
    PlayerWorld w;
    w.set("player.effect.explodeRayDangerLevel", 0.3);
    w.spawnAt(Vector2(0, 0));
    EventLog<TWPlayer::PlayerDangerEvent> log;

    // Six rays through the body, two past it: the count stops once it
    // reaches 1, after four.
    auto event = std::make_shared<Event::ExplosionEvent>(Vector2(-100, 0), 200.0);
    for (double y : {-20.0, -10.0, 0.0, 200.0, 10.0, 20.0, 25.0, -300.0}) event->addRayEnd(Vector2(100, y));
    w.events->dispatchEvent(event);
    // Out of reach: nothing.
    w.events->dispatchEvent(std::make_shared<Event::ExplosionEvent>(Vector2(-100, 0), 50.0));
    ASSERT_EQ(1u, log.events.size());
    EXPECT_NEAR(1.2f, log.events[0]->getDangerLevel(), 1e-5f);
}

TEST(PlayerPhysicsObjectTest, AJumpWithoutSubStepsGivesItsWholeSpeedAtOnce) {
    // A jump whose two speeds are equal and whose sub-step count is missing
    // must not divide 0 by 0.
    PlayerWorld w;
    w.set("physics.player.numJumpSubSteps", 0);
    w.set("physics.player.jumpAccel", 330);
    w.set("physics.player.minJumpAccel", 330);
    standOnFloor(w);
    w.hold(Input::jumpAction, true);
    for (int i = 0; i < 20; ++i) {
        w.step();
        ASSERT_TRUE(std::isfinite(w.position().y()));
        ASSERT_TRUE(std::isfinite(w.velocity().y()));
    }
    EXPECT_EQ(1, w.triggers->jumps);
    EXPECT_GT(feet(w), 10.0);
}

}  // namespace

namespace {

TEST(PlayerPhysicsObjectTest, AResetOrTeleportMovesThePlayerAndStopsThem) {
    PlayerWorld w;
    w.spawnAt(Vector2(96, 64));
    w.physics()->getBody()->setLinearVelocity(Vector2(200, -300));
    w.physics()->teleport(Vector2(300, 200));
    EXPECT_EQ(Vector2(300, 200), w.position());
    EXPECT_EQ(Vector2(0, 0), w.velocity());
    // As a resetter reaches it.
    TWObject::Resettable& resettable = *w.physics();
    resettable.reset();
    EXPECT_EQ(Vector2(96, 64), w.position());
}

}  // namespace
