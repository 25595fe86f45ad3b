// The level's exit: a player touching an enabled zone is walked out under
// directed control and the level-finished trigger follows after
// "levelEnd.finishFadeDelay", once per zone.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalSender.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "level/map/SignalParser.h"
#include "object/zone/LevelFinishZone.h"
#include "player/PlayerTestWorld.h"
#include "support/LevelFinishCounter.h"
#include "support/LevelObjectTestSupport.h"

using namespace PlayerTest;
using Project::TWObject::LevelFinishZone;
using Project::TWPlayer::PlayerControl;

namespace {

// A sender whose state the test sets.
class Lever : public Project::TWSignal::SignalSender {
public:
    // The zone sees exactly the field, so a test switches the wired zone's signal by setting `on`
    // between steps.
    bool isSignalOn() const override { return on; }
    bool on = false;
};

// Each test stands its zones on a floor 4000 wide whose top is at y 0, around a player spawned at
// (0,40).
class LevelFinishZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.addWall(Spatial::AlignedBox2D(Vector2(-2000, -64), Vector2(2000, 0)));
        w.spawnAt(Vector2(0, 40));
        // The step counts in the first test rest on this delay of 170.
        w.set("levelEnd.finishFadeDelay", 170.0);
        // The counter is registered before any zone exists, so it starts at 0 and sees every
        // finish.
        w.events->addTriggerObserver(Event::LevelFinishedTrigger, finished);
    }

    // A zone over the box, parsed as the loader does; with a lever wired to
    // it when asked.
    std::shared_ptr<LevelFinishZone> zone(const Spatial::AlignedBox2D& box, const char* action,
                                          const std::shared_ptr<Lever>& lever = nullptr) {
        // Without an action the map object has no PlayerAction entry; the second test uses such a
        // zone, which holds the player standing.
        std::shared_ptr<Map::MapObject> object =
            action ? LevelObjectTest::mapObject("LevelFinishZone", {{"PlayerAction", action}})
                   : LevelObjectTest::mapObject("LevelFinishZone");
        object->setShape(std::make_shared<Spatial::AlignedBox2D>(box));
        auto made = std::dynamic_pointer_cast<LevelFinishZone>(TWObject::createLevelFinishZone(*object).object);
        TWMap::SignalParser signals;
        LevelObjectTest::parse(made, *object, w.world.get(), &signals);
        // Once wired, the zone waits for the lever: the second test shows it untriggered with the
        // player inside while `on` is false.
        if (lever) TWSignal::connectSignal(lever, made);
        w.world->addObject(made, true);
        return made;
    }

    PlayerWorld w;
    std::shared_ptr<LevelFinishCounter> finished = std::make_shared<LevelFinishCounter>();
};

TEST_F(LevelFinishZoneTest, TouchedItWalksThePlayerOutAndFinishesTheLevelAfterTheDelay) {
    // The box (-50,0) to (50,200) holds the spawn point (0,40), so the first step triggers it.
    std::shared_ptr<LevelFinishZone> exit = zone(Spatial::AlignedBox2D(Vector2(-50, 0), Vector2(50, 200)), "MoveLeft");
    w.step();
    ASSERT_TRUE(exit->isTriggered());
    std::shared_ptr<PlayerControl> control = w.control();
    EXPECT_EQ(PlayerControl::Directed, control->getControlMode());
    w.step();
    EXPECT_TRUE(control->isActionDown(Input::moveLeftAction));
    EXPECT_FALSE(control->isActionDown(Input::moveRightAction));
    // The directed look lies more than 900 to the left of the player, in the direction the zone
    // walks them.
    EXPECT_LT(control->getLookPosition().x(), w.position().x() - 900.0);

    // 170 ms: the trigger comes on the first step past it, and only once.
    w.steps(9);
    // The touch comes on the first step; after eleven steps in all there is still no finish, and
    // the twelfth brings it.
    EXPECT_EQ(0, finished->count);
    w.step();
    EXPECT_EQ(1, finished->count);
    // Twenty more steps bring no second finish, and x below -20 shows the player was walked left.
    w.steps(20);
    EXPECT_EQ(1, finished->count);
    EXPECT_LT(w.position().x(), -20.0);
}

TEST_F(LevelFinishZoneTest, AWiredZoneWaitsForItsSignalAndAStandingExitHoldsThePlayer) {
    auto lever = std::make_shared<Lever>();
    // The lever zone has no action; the second zone, at x 500 to 600, is out of the player's
    // reach.
    std::shared_ptr<LevelFinishZone> exit = zone(Spatial::AlignedBox2D(Vector2(-50, 0), Vector2(50, 200)), nullptr, lever);
    std::shared_ptr<LevelFinishZone> elsewhere = zone(Spatial::AlignedBox2D(Vector2(500, 0), Vector2(600, 200)), "MoveRight");
    w.steps(5);
    EXPECT_FALSE(exit->isTriggered());
    EXPECT_FALSE(elsewhere->isTriggered());
    // An untriggered zone leaves the player under live control.
    EXPECT_EQ(PlayerControl::Live, w.control()->getControlMode());

    lever->on = true;
    // The key is held from the step the signal comes on, so the test can show that a directed
    // player ignores it.
    w.hold(Input::moveRightAction, true);
    w.step();
    ASSERT_TRUE(exit->isTriggered());
    w.steps(15);
    // Directed and standing: the held key moves nothing, the look rests on
    // the player.
    EXPECT_FALSE(w.control()->isActionDown(Input::moveRightAction));
    EXPECT_NEAR(0.0, w.velocity().x(), 0.5);
    EXPECT_EQ(1, finished->count);
}

// Both zones walk right, so the first carries the player into the second, at x 150 to 250; the
// loop stops at two finishes or after 300 steps.
TEST_F(LevelFinishZoneTest, TwoZonesTouchedInTurnEachFinishOnce) {
    zone(Spatial::AlignedBox2D(Vector2(-50, 0), Vector2(50, 200)), "MoveRight");
    zone(Spatial::AlignedBox2D(Vector2(150, 0), Vector2(250, 200)), "MoveRight");
    for (int i = 0; i < 300 && finished->count < 2; ++i) w.step();
    EXPECT_EQ(2, finished->count);
    // Thirty more steps show that neither zone finishes a second time.
    w.steps(30);
    EXPECT_EQ(2, finished->count);
}

}  // namespace
