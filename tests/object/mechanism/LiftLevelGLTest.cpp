// The story level "Lift" in the real game under a display: the player walks
// onto the lift, pulls the lever beside it with the activate key, rides the
// lift up to the ledge and walks on; the lift is seen low, then high.
#include <gtest/gtest.h>

#include <SDL.h>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <memory>

#include "foundation/input/ScreenSize.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "object/Activator.h"
#include "object/mechanism/MotorRailObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/switch/Switch.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class LiftLevelGLTest : public StoryLevelGLTest {
protected:
    LiftLevelGLTest() : StoryLevelGLTest("lift-gl-home", "level/story/lift.fhm") {}

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }
    std::shared_ptr<TWPlayer::PlayerControl> control() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    }
    // The level's one motor rail, found through its platform body.
    TWObject::MotorRailObject* lift() const {
        for (b2Body* body = game->getWorld()->getPhysicsWorld().getB2World()->GetBodyList(); body;
             body = body->GetNext()) {
            Physics::PhysicsBody* wrapper = Physics::physicsBodyOf(body);
            Physics::PhysicsParent* parent = wrapper ? wrapper->getParent() : nullptr;
            TWObject::MotorRailObject* rail = dynamic_cast<TWObject::MotorRailObject*>(parent);
            if (rail) return rail;
        }
        return nullptr;
    }
    // Pixels of the lift's brass in the box about the point: under the
    // level's dim light the brass is the one warm colour of the shaft, the
    // walls and the track being cool.
    static int brassNear(const GameScreenshot& shot, double x, double y) {
        int count = 0;
        for (double dx = -56; dx <= 56; dx += 4) {
            for (double dy = -6; dy <= 6; dy += 2) {
                const ScreenPixel p = shot.at(x + dx, y + dy);
                count += p.r > 20 && p.r > p.b + 8;
            }
        }
        return count;
    }
};

// The lift runs from (720,24) to (720,344); its lever is at (672,80).
TEST_F(LiftLevelGLTest, ThePlayerRidesTheLiftUpToTheLedge) {
    TWObject::MotorRailObject* rail = lift();
    ASSERT_TRUE(rail);
    ASSERT_TRUE(rail->getPlatformBody());
    const Math::Vector2 view(720, 220);
    frames(30);
    EXPECT_EQ(Math::Vector2(720, 24), rail->getPlatformBody()->getPosition());
    const GameScreenshot low(*game, view);

    // Looking right, run right onto the lift and stand still on it.
    mouseAt(Input::screenWidth() - 10, Input::screenHeight() / 2);
    key(SDLK_RIGHT, true);
    for (int i = 0; i < 300 && player()->getPosition().x() < 690.0; ++i) frames(1);
    key(SDLK_RIGHT, false);
    frames(30);
    ASSERT_GT(player()->getPosition().x(), 660.0);
    ASSERT_LT(player()->getPosition().x(), 770.0);
    std::shared_ptr<TWObject::Activator> lever = control()->getActivationTarget();
    ASSERT_TRUE(lever);
    EXPECT_EQ("Pull the lever", lever->getPrompt());

    key(SDLK_e, true);
    frames(1);
    key(SDLK_e, false);
    std::shared_ptr<TWObject::Switch> leverSwitch = std::dynamic_pointer_cast<TWObject::Switch>(lever);
    ASSERT_TRUE(leverSwitch);
    frames(5);
    EXPECT_TRUE(leverSwitch->isOn());

    // 320 units at 128 a second, and a little for the ramp.
    for (int i = 0; i < 300 && !rail->isAtFinish(); ++i) frames(1);
    frames(20);
    EXPECT_TRUE(rail->isAtFinish());
    EXPECT_EQ(Math::Vector2(720, 344), rail->getPlatformBody()->getPosition());
    // The player rode it: standing on the lift's top at the ledge's height.
    EXPECT_GT(player()->getPosition().y(), 340.0);
    EXPECT_NEAR(720.0, player()->getPosition().x(), 70.0);
    const GameScreenshot high(*game, view);

    // The lift's top shows low in the first picture and high in the second.
    EXPECT_GT(brassNear(low, 720, 24), 20);
    EXPECT_LT(brassNear(low, 720, 344), 5);
    EXPECT_GT(brassNear(high, 720, 344), 20);
    EXPECT_LT(brassNear(high, 720, 24), 5);
    EXPECT_GT(high.differingPixels(low), 1000);

    // Off the lift and on to the exit.
    key(SDLK_RIGHT, true);
    for (int i = 0; i < 300 && player()->getPosition().x() < 900.0; ++i) frames(1);
    key(SDLK_RIGHT, false);
    EXPECT_GT(player()->getPosition().x(), 900.0);
    EXPECT_GT(player()->getPosition().y(), 340.0);
}

}  // namespace
