// The crossbow renderable without a window: which draw pose a draw factor
// gives, where the barrel is, the string it builds and the hidden arrow.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/Skeleton.h"
#include "support/HeadlessLevel.h"
#include "weapon/CrossbowRenderable.h"

using namespace Project;
using Math::Vector2;
using TWWeapon::CrossbowRenderable;

namespace {

const char* const stringNodeNames[] = {"top", "upper", "lower", "nock"};

class CrossbowRenderableTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrossbowRenderable::clearTables();
        level.set("crossbow.stringPulsatePeriodSecs", 0.1);
        level.set("crossbow.stringPulsateMagnitude", 0.0);
        level.set("crossbow.stringSubdivLevel", 0.0);
        auto skeleton = std::make_shared<Animation::Skeleton>("weapon/crossbow");
        for (const char* name : {"barrel", "top", "upper", "lower", "nock"}) skeleton->addNode(name, "root", 0);
        // The rest pose: the barrel at (100, 0), the string straight at x = 60.
        setNode(skeleton->getDefaultPose(), "barrel", Vector2(100, 0));
        for (int i = 0; i < 4; ++i) setNode(skeleton->getDefaultPose(), stringNodeNames[i], Vector2(60, 45 - 15 * i));
        add(Resource::skeletonType, skeleton);
        add(Resource::pathArrayType, array("weapon/crossbowStringNodes", {"top", "upper", "lower", "nock"}));
    }

    void TearDown() override { CrossbowRenderable::clearTables(); }

    static void setNode(Animation::Pose& pose, const std::string& name, const Vector2& at) {
        Animation::NodeProperties node;
        node.transform.setTranslation(at);
        pose.setNode(name, node);
    }

    void add(int type, const std::shared_ptr<Resource::AbstractResource>& resource) {
        level.resources->getResourceMap(type)->add(resource, true);
    }

    static std::shared_ptr<Resource::ResourcePathArray> array(const std::string& name,
                                                              const std::vector<std::string>& entries) {
        auto result = std::make_shared<Resource::ResourcePathArray>(name);
        for (const std::string& entry : entries) result->add(entry);
        return result;
    }

    // Draw poses keyed by draw factor, each placing only the barrel.
    void drawPoses(const std::vector<std::pair<std::string, double>>& keysAndBarrelX) {
        auto map = std::make_shared<Resource::ResourcePathMap>("weapon/crossbowDrawPoseMap");
        for (const auto& entry : keysAndBarrelX) {
            auto pose = std::make_shared<Animation::Pose>("draw" + entry.first);
            setNode(*pose, "barrel", Vector2(entry.second, 0));
            add(Resource::poseType, pose);
            map->set(entry.first, "draw" + entry.first);
        }
        map->set("half", "draw0");  // no number: skipped
        add(Resource::pathMapType, map);
    }

    HeadlessLevel level;
};

// Between two keys the poses blend; outside them the nearest key's pose
// holds; at a key that key's pose is shown exactly.
TEST_F(CrossbowRenderableTest, TheDrawFactorChoosesAndBlendsTheDrawPoses) {
    const struct {
        std::vector<std::pair<std::string, double>> poses;
        double factor;
        double barrelX;
    } cases[] = {
        {{{"0", 100}, {"1", 60}}, 0.0, 100}, {{{"0", 100}, {"1", 60}}, 0.25, 90},
        {{{"0", 100}, {"1", 60}}, 1.0, 60},  {{{"0.2", 100}, {"0.8", 40}}, 0.1, 100},
        {{{"0.2", 100}, {"0.8", 40}}, 0.5, 70}, {{{"0.2", 100}, {"0.8", 40}}, 0.95, 40},
        {{{"0.2", 100}, {"0.8", 40}}, 7.0, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        CrossbowRenderable::clearTables();
        drawPoses(c.poses);
        CrossbowRenderable renderable;
        renderable.setDrawFactor(c.factor);
        EXPECT_NEAR(c.barrelX, renderable.getBarrelPosition().x(), 1e-9);
        const Animation::NodeProperties* barrel = renderable.getDrawPose().findNode("barrel");
        ASSERT_TRUE(barrel);
        EXPECT_NEAR(c.barrelX, barrel->transform.getTranslation().x(), 1e-9);
        EXPECT_LE(renderable.getDrawFactor(), 1.0);
    }
}

TEST_F(CrossbowRenderableTest, TheStringHasAWidthPerNodeAndNoneAtRest) {
    drawPoses({{"0", 100}, {"1", 60}});
    // Three weights for four nodes: the last vertex has no width.
    add(Resource::pathArrayType, array("weapon/crossbowStringWeights", {"2", "4", "x", "6"}));
    CrossbowRenderable renderable;
    renderable.update(TWWeapon::PoseSlotDrawState());
    EXPECT_TRUE(renderable.getStringVertices().isEmpty());

    renderable.setDrawFactor(1.0);
    renderable.update(TWWeapon::PoseSlotDrawState());
    const TWObject::WeightedChain& string = renderable.getStringVertices();
    ASSERT_EQ(4u, string.size());
    // k = 0.75 + 0.25 x draw with the pulsation off.
    const double widths[] = {2, 4, 6, 0};
    for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(widths[i], string.get(i).weight, 1e-9);
        EXPECT_NEAR(45 - 15.0 * i, string.get(i).position.y(), 1e-9);
    }

    // A pulsation period of 0 holds the string still instead of making it
    // not a number; each crossbow keeps its own string.
    level.set("crossbow.stringPulsatePeriodSecs", 0.0);
    level.set("crossbow.stringPulsateMagnitude", 1.0);
    CrossbowRenderable second;
    renderable.update(TWWeapon::PoseSlotDrawState());
    second.update(TWWeapon::PoseSlotDrawState());
    EXPECT_TRUE(second.getStringVertices().isEmpty());
    ASSERT_EQ(4u, renderable.getStringVertices().size());
    for (std::uint32_t i = 0; i < 4; ++i) EXPECT_FALSE(std::isnan(renderable.getStringVertices().get(i).weight));

    // Smoothing passes make a denser string.
    level.set("crossbow.stringSubdivLevel", 2.0);
    renderable.update(TWWeapon::PoseSlotDrawState());
    EXPECT_GT(renderable.getStringVertices().size(), 4u);
}

TEST_F(CrossbowRenderableTest, AHiddenArrowHidesTheBarrelNode) {
    CrossbowRenderable renderable;
    renderable.update(TWWeapon::PoseSlotDrawState());
    ASSERT_TRUE(renderable.getAppliedPose().findNode("barrel"));
    EXPECT_TRUE(renderable.getAppliedPose().findNode("barrel")->enabled);
    renderable.setArrowVisible(false);
    renderable.update(TWWeapon::PoseSlotDrawState());
    EXPECT_FALSE(renderable.getAppliedPose().findNode("barrel")->enabled);
    // Without draw poses the barrel stays where the rest pose has it.
    EXPECT_EQ(Vector2(0, 0), renderable.getBarrelPosition());
}

}  // namespace
