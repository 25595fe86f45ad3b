// Activation: the control keeps the nearest activator in reach and in
// sight, and the activate button works it through the action state.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/spatial/AlignedBox2D.h"
#include "object/Activator.h"
#include "object/ActivatorCollisionObject.h"
#include "player/PlayerTestWorld.h"

using namespace PlayerTest;
using Project::Spatial::AlignedBox2D;
using Project::TWPlayer::PlayerState;

namespace {

// An activator whose area is a 16 x 16 box at a place; it counts its
// activations and may be told to refuse them or to take the player into
// another state.
class CountingActivator : public Project::TWObject::Activator {
public:
    bool canActivate() const override { return allowed; }
    void activate() override {
        ++activations;
        if (intoState >= 0) Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerState()->setActionState(intoState);
    }
    int activations = 0;
    bool allowed = true;
    int intoState = -1;
};

std::shared_ptr<CountingActivator> addActivator(PlayerWorld& w, const Vector2& at) {
    auto activator = std::make_shared<CountingActivator>();
    auto area = std::make_shared<Project::TWObject::ActivatorCollisionObject>();
    area->addShapeCopy(AlignedBox2D(16, 16, Vector2()), Vector2());
    area->setPosition(at);
    activator->setCollisionObject(area);
    activator->registerCollisionObject(w.world->getCollisionManager());
    activator->setSelfReference(activator);
    return activator;
}

class PlayerActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.addWall(AlignedBox2D(Vector2(-3000, -64), Vector2(3000, 0)));
        w.spawnAt(Vector2(0, 31));
        w.steps(10);
        w.control()->setControlMode(Project::TWPlayer::PlayerControl::Directed);
        w.control()->setDirectedLookVector(Vector2(200, 0));
    }

    void pressActivate() {
        w.control()->setDirectedInput(Input::activateAction, true);
        w.step();
    }

    PlayerWorld w;
};

TEST_F(PlayerActivationTest, TheNearestActivatorInSightIsWorkedAndTheMotionReturnsToTheStateBefore) {
    auto near = addActivator(w, Vector2(30, 30));
    auto far = addActivator(w, Vector2(60, 30));
    auto behind = addActivator(w, Vector2(-60, 30));  // outside the box, which lies ahead
    w.step();
    EXPECT_EQ(near, w.control()->getActivationTarget());

    pressActivate();
    EXPECT_EQ(1, near->activations);
    EXPECT_EQ(0, far->activations + behind->activations);
    EXPECT_EQ(PlayerState::Activating, w.state()->getActionState());
    // The target stays while the player is activating, even when it may no
    // longer be activated.
    near->allowed = false;
    w.step();
    EXPECT_EQ(near, w.control()->getActivationTarget());
    int steps = 0;
    while (w.state()->getActionState() == PlayerState::Activating && steps < 100) {
        w.step();
        ++steps;
    }
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    // The control looks again in the next step.
    w.step();
    EXPECT_EQ(far, w.control()->getActivationTarget());

    // A wall between the player and the activator hides it.
    far->allowed = false;
    auto hidden = addActivator(w, Vector2(70, 20));
    w.addWall(AlignedBox2D(Vector2(40, 0), Vector2(44, 80)));
    w.step();
    EXPECT_FALSE(w.control()->getActivationTarget());
    pressActivate();
    EXPECT_EQ(0, hidden->activations);
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
}

TEST_F(PlayerActivationTest, AnActivationThatChangesTheStatePlaysNoMotion) {
    auto stand = addActivator(w, Vector2(30, 30));
    stand->intoState = PlayerState::TakingWeapon;
    w.step();
    pressActivate();
    EXPECT_EQ(1, stand->activations);
    EXPECT_EQ(PlayerState::TakingWeapon, w.state()->getActionState());

    // A gone activator is no target.
    w.state()->setNormal();
    stand.reset();
    w.step();
    EXPECT_FALSE(w.control()->getActivationTarget());
}

}  // namespace
