// The player's side of activation, with real activator switches: what the
// player would activate, the activate press, and what a switch that may not
// be activated does to the search.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/spatial/AlignedBox2D.h"
#include "level/map/MapObject.h"
#include "object/Activator.h"
#include "object/ActivatorCollisionObject.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerControl.h"
#include "player/PlayerState.h"
#include "signal/switch/ActivatorSwitch.h"
#include "support/LevelObjectTestSupport.h"
#include "player/PlayerTestWorld.h"

using namespace PlayerTest;
using Project::TWObject::ActivatorSwitch;
using Project::TWPlayer::PlayerState;

namespace {

// A floor at y 32, the player standing at x 100 facing right.
class PlayerActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.addWall(Spatial::AlignedBox2D(Vector2(0, 0), Vector2(2000, 32)));
        w.spawnAt(Vector2(100, 64));
        w.steps(30);
    }

    // An activator switch of the type, parsed as the loader does, in the
    // world at the point.
    std::shared_ptr<ActivatorSwitch> addSwitch(const char* switchType, const Vector2& at) {
        std::shared_ptr<Map::MapObject> object =
            LevelObjectTest::mapObject("ActivatorSwitch", {{"SwitchType", switchType}});
        object->setPosition(at);
        auto sw = std::make_shared<ActivatorSwitch>();
        LevelObjectTest::parse(sw, *object, w.world.get());
        w.world->addObject(sw, true);
        return sw;
    }

    void pressActivate() {
        w.hold(Input::activateAction, true);
        w.step();
        w.hold(Input::activateAction, false);
    }

    PlayerWorld w;
};

TEST_F(PlayerActivationTest, ThePressActivatesTheNearestSwitchInReachAndPlaysTheActivation) {
    std::shared_ptr<ActivatorSwitch> far = addSwitch("Toggle", Vector2(400, 70));
    w.step();
    EXPECT_FALSE(w.control()->getActivationTarget());
    // Out of reach: the press does nothing.
    pressActivate();
    EXPECT_FALSE(far->isOn());
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());

    std::shared_ptr<ActivatorSwitch> near = addSwitch("Toggle", Vector2(140, 70));
    std::shared_ptr<ActivatorSwitch> nearer = addSwitch("Toggle", Vector2(120, 70));
    w.step();
    EXPECT_EQ(std::static_pointer_cast<Project::TWObject::Activator>(nearer), w.control()->getActivationTarget());
    pressActivate();
    EXPECT_TRUE(nearer->isOn());
    EXPECT_FALSE(near->isOn());
    EXPECT_EQ(PlayerState::Activating, w.state()->getActionState());
    // The target stays while the player is activating; the activation ends
    // by itself, and a second press flips the switch back.
    w.steps(5);
    EXPECT_TRUE(w.control()->getActivationTarget());
    for (int i = 0; i < 100 && w.state()->getActionState() == PlayerState::Activating; ++i) w.step();
    EXPECT_EQ(PlayerState::Normal, w.state()->getActionState());
    pressActivate();
    EXPECT_FALSE(nearer->isOn());
}

TEST_F(PlayerActivationTest, APermanentSwitchThatIsOnIsPassedByForTheNextOne) {
    std::shared_ptr<ActivatorSwitch> permanent = addSwitch("Permanent", Vector2(120, 70));
    std::shared_ptr<ActivatorSwitch> toggle = addSwitch("Toggle", Vector2(150, 70));
    w.step();
    pressActivate();
    EXPECT_TRUE(permanent->isOn());
    for (int i = 0; i < 100 && w.state()->getActionState() == PlayerState::Activating; ++i) w.step();
    w.step();
    EXPECT_EQ(std::static_pointer_cast<Project::TWObject::Activator>(toggle), w.control()->getActivationTarget());
    EXPECT_EQ("Toggle", w.control()->getActivationTarget()->getPrompt());
}

// The head glances at the activator in reach while the hands are free or
// activating; aiming, it looks where the player points.
TEST_F(PlayerActivationTest, TheHeadLooksAtTheActivatorInReach) {
    std::shared_ptr<TWPlayer::PlayerAnimState> anim = w.manager->getPlayerAnimState();
    std::shared_ptr<TWPlayer::PlayerControl> control = w.control();
    const Vector2 pointed(600, 300);
    control->setControlMode(TWPlayer::PlayerControl::Directed);
    control->setDirectedLookPosition(pointed);
    w.step();
    EXPECT_EQ(pointed, anim->getLookTarget());

    std::shared_ptr<ActivatorSwitch> sw = addSwitch("Toggle", Vector2(140, 70));
    w.step();
    ASSERT_TRUE(control->getActivationTarget());
    const Vector2 centre = sw->getCollisionObject()->getFirstShape()->getCenter();
    EXPECT_EQ(centre, anim->getLookTarget());

    control->setDirectedInput(Input::activateAction, true);
    w.step();
    ASSERT_EQ(PlayerState::Activating, w.state()->getActionState());
    EXPECT_EQ(centre, anim->getLookTarget());
    for (int i = 0; i < 100 && w.state()->getActionState() == PlayerState::Activating; ++i) w.step();

    ASSERT_TRUE(w.state()->startZapperAim());
    w.step();
    ASSERT_TRUE(control->getActivationTarget());
    EXPECT_EQ(pointed, anim->getLookTarget());
}

}  // namespace
