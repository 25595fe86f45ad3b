// Animation triggers built by the level loader: they pose or animate the
// decorations their "Targets" list links, and only those.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/setting/SettingValue.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/animation/Pose.h"
#include "object/ObjectFactories.h"
#include "object/fixture/CustomSkelAnimObject.h"
#include "signal/trigger/CustomAnimTriggerFactory.h"
#include "signal/trigger/CustomPoseTrigger.h"
#include "signal/trigger/CustomSkelAnimPlayTrigger.h"
#include "signal/trigger/DataTriggerFactory.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerTestWorld.h"
#include "support/GameFolderTest.h"
#include "support/HeadlessLevel.h"
#include "support/LevelObjectTestSupport.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::ScriptedSender;
using TWObject::CustomSkelAnimObject;

namespace {

// Fixture folder under the build-defined root; SetUp loads the skeleton, pose and animation lists
// of the figure from here.
const std::string animationFixtures = std::string(PROJECT_FIXTURE_DIR) + "/animation";

// Sender 1 drives the pose trigger 4, sender 6 the animation trigger 5.
// Both list the decoration 2 and the level-end trigger 3, which is no
// decoration.
const char* const animationLevel =
    "mapSize: (1024,768)\n"
    "type: {TestSender}\n"
    "obj: 1 < numProps: 1 >\n"
    "\t{receiver} 1\n{receiver} 4\n{}\n"
    "obj: 6 < numProps: 1 >\n"
    "\t{receiver} 1\n{receiver} 5\n{}\n"
    "type: {CustomAnimObject}\n"
    "obj: 2 < numProps: 1 origin: (100,50) >\n\t{Skeleton} {figure}\n"
    "type: {LevelEndTrigger}\n"
    "obj: 3 < numProps: 0 >\n"
    "type: {CustomPoseTrigger}\n"
    "obj: 4 < numProps: 2 >\n"
    "\t{Targets} 2\n{Targets} 2\n{}\n{Targets} 3\n{}\n\t{Pose} {figure/reach}\n"
    "type: {CustomSkelAnimPlayTrigger}\n"
    "obj: 5 < numProps: 3 >\n"
    "\t{Targets} 3\n{Targets} 2\n{}\n{Targets} 3\n{}\n{Targets} 2\n{}\n\t{Animation} {figure/wave}\n\t{TransitionDur} m100\n";

// Each test gets a fresh level built in SetUp, and the ASSERTs there stop the test at once if a
// resource list fails to load or one of the three objects is missing.
class AnimationTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before the lookups below, which ask the resource manager for maps of these
        // animation types.
        Animation::registerAnimationResourceTypes();
        Resource::GlobalResourceManager& resources = *level.resources;
        ASSERT_TRUE(resources.getResourceMap(Resource::skeletonType)->loadList(animationFixtures + "/figure.skd", false));
        ASSERT_TRUE(resources.getResourceMap(Resource::poseType)->loadList(animationFixtures + "/figure.pod", false));
        // Unlike the two lists above, the animation list is read under the root key "kan".
        ASSERT_TRUE(resources.getResourceMap(Resource::skeletonAnimType)
                        ->loadListWithRoot(animationFixtures + "/figure.kad", "kan", false));
        // Factories go in before load, which builds each object through the factory for its type.
        level.setFactory("SignalComponent", LevelTest::makes<ScriptedSender>());
        level.setFactory("DataTrigger", &TWObject::createDataTriggerObject);
        level.setFactory("CustomAnimTrigger", &TWObject::createCustomAnimTriggerObject);
        // Of the game's object factories, only the one for "CustomAnimObject" is taken, which is
        // enough to build decoration 2.
        level.useLayerFactories(&TWObject::registerObjectFactories, {"CustomAnimObject"});
        level.load(animationLevel);
        // Fetched by level id: 2 is the decoration, 4 the pose trigger, 5 the animation trigger.
        decoration = level.object<CustomSkelAnimObject>(2);
        pose = level.object<TWObject::CustomPoseTrigger>(4);
        play = level.object<TWObject::CustomSkelAnimPlayTrigger>(5);
        ASSERT_TRUE(decoration && pose && play);
    }

    HeadlessLevel level;
    std::shared_ptr<CustomSkelAnimObject> decoration;
    std::shared_ptr<TWObject::CustomPoseTrigger> pose;
    std::shared_ptr<TWObject::CustomSkelAnimPlayTrigger> play;
};

// Looks a loaded pose up by name; the tests compare the returned address with the decoration's
// shown pose.
const Animation::Pose* poseNamed(const std::string& name) {
    return Resource::findResourceAs<Animation::Pose>(Resource::poseType, name).get();
}

TEST_F(AnimationTriggerTest, TriggersReachTheLinkedDecorationsOnly) {
    // Pose trigger 4 lists 2 and 3 but keeps one target: the level-end trigger 3 is dropped as no
    // decoration, as it is for trigger 5.
    EXPECT_EQ(1u, pose->getTargets().size());
    EXPECT_EQ(2u, play->getTargets().size());  // listed twice, kept twice
    // Sender 1 drives pose trigger 4; one step is enough for the pose to show, and a pose arrives
    // with no blend.
    level.object<ScriptedSender>(1)->on = true;
    level.step();
    EXPECT_EQ(poseNamed("figure/reach"), decoration->getShownPose());
    EXPECT_FALSE(decoration->isTransitioning());

    // The animation blends in from the pose over its 100 ms.
    level.object<ScriptedSender>(6)->on = true;
    // The first step after sender 6 turns on starts the blend, so the shown pose already differs
    // from the reach pose.
    level.step();
    EXPECT_TRUE(decoration->isTransitioning());
    EXPECT_NE(poseNamed("figure/reach"), decoration->getShownPose());
    // Six more steps are enough for the blend to end.
    level.step(6);
    EXPECT_FALSE(decoration->isTransitioning());
}

// The level's property is "Pose", while this setter is called with "pose"; the pose named here
// replaces "figure/reach" before the trigger fires.
TEST_F(AnimationTriggerTest, APropertySetterSwitchesThePoseByNameInAnyCase) {
    pose->setProperty("pose", Setting::SettingHandle(Setting::SettingValue(std::string("figure/rest"))));
    level.object<ScriptedSender>(1)->on = true;
    level.step();
    EXPECT_EQ(poseNamed("figure/rest"), decoration->getShownPose());
}

// The game's own figure: an animation trigger aimed at the player starts a
// scripted animation on it, with no decoration listed.
class PlayerAnimationTriggerTest : public GameFolderTest {
protected:
    // Each test runs in its own home folder under this name.
    PlayerAnimationTriggerTest() : GameFolderTest("anim-trigger-home") {}
    void SetUp() override {
        GameFolderTest::SetUp();
        // The world with the game's figure is stepped 20 times before each test starts.
        w = PlayerTest::makeWorldWithGameFigure();
        w->steps(20);
    }
    void TearDown() override {
        // The world goes first, while the folder set up by the base class is still there.
        w.reset();
        GameFolderTest::TearDown();
    }
    std::unique_ptr<PlayerTest::PlayerWorld> w;
};

TEST_F(PlayerAnimationTriggerTest, TargetPlayerPlaysTheAnimationOnThePlayer) {
    // Both cases share one world, so order matters: with "0" first the state is still Normal, and
    // only "1" then switches it to the scripted animation.
    for (const char* aimed : {"0", "1"}) {
        std::shared_ptr<Map::MapObject> object = LevelObjectTest::mapObject(
            "CustomSkelAnimPlayTrigger", {{"Animation", "{player/walk/forward}"}, {"TargetPlayer", aimed}});
        ASSERT_TRUE(object);
        // The map object is turned into a trigger by the factory, cast to the play trigger, and
        // its properties are then read by parse.
        auto trigger = std::dynamic_pointer_cast<TWObject::CustomSkelAnimPlayTrigger>(
            TWObject::createCustomSkelAnimTrigger(*object));
        ASSERT_TRUE(trigger);
        LevelObjectTest::parse(trigger, *object);
        ASSERT_TRUE(trigger->getAnimation());
        // Fired directly, with no sender and no step between firing and the check.
        trigger->fire();
        EXPECT_EQ(aimed[0] == '1' ? TWPlayer::PlayerState::CustomAnimation : TWPlayer::PlayerState::Normal,
                  w->state()->getActionState());
    }
}

}  // namespace
