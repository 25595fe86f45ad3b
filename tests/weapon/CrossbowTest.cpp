// The gravity crossbow in the player's hands, without a window: its draw
// levels and fine adjustment, the draw rising and falling, the fire speed,
// the reticule parts and its sight's predicted path.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/resource/ResourcePathArray.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "object/fire/FlameObject.h"
#include "object/target/FixedKeplerBody.h"
#include "player/PlayerTestWorld.h"
#include "weapon/Crossbow.h"
#include "weapon/CrossbowLaserSight.h"
#include "weapon/ReticuleRequest.h"

using namespace PlayerTest;
using TWWeapon::Crossbow;

namespace {

class CrossbowTest : public ::testing::Test {
protected:
    // A floor, the player standing on it, and the draw levels given.
    void start(const std::vector<std::string>& levels) {
        auto table = std::make_shared<Resource::ResourcePathArray>("weapon/crossbowDrawFactors");
        for (const std::string& level : levels) table->add(level);
        w.resources->getResourceMap(Resource::pathArrayType)->add(table, true);
        w.set("crossbow.drawFactorAdjustIncrement", 0.1);
        w.addWall(Spatial::AlignedBox2D(Vector2(-2000, -64), Vector2(2000, 0)));
        w.spawnAt(Vector2(0, 40));
        crossbow = std::make_shared<Crossbow>();
        w.world->addObject(crossbow, false);
        w.weapons()->setWeapon(0, crossbow);
    }

    void aim() { ASSERT_TRUE(w.state()->startWeaponAim()); }

    PlayerWorld w;
    std::shared_ptr<Crossbow> crossbow;
};

TEST_F(CrossbowTest, DrawLevelsWrapAndAdjustmentsReBase) {
    start({"0.25", "loose", "0.5", "1"});
    EXPECT_EQ(3u, crossbow->getDrawFactors().size());
    EXPECT_EQ(0.25, crossbow->getMinDrawFactor());
    EXPECT_EQ(1.0, crossbow->getMaxDrawFactor());
    // Not aimed: nothing moves and the target is 0.
    crossbow->onSecondaryPressed();
    EXPECT_EQ(0u, crossbow->getDrawIndex());
    EXPECT_EQ(0.0, crossbow->getTargetDraw());

    aim();
    // Level 0.25 down wraps to 1, and up again wraps to 0.25.
    crossbow->onWeaponSpecial();
    EXPECT_EQ(2u, crossbow->getDrawIndex());
    crossbow->onSecondaryPressed();
    EXPECT_EQ(0u, crossbow->getDrawIndex());
    crossbow->onSecondaryPressed();
    ASSERT_EQ(1u, crossbow->getDrawIndex());

    // From 0.5 up by 0.1 steps; reaching 1 re-bases onto the last level.
    for (double expected : {0.6, 0.7, 0.8, 0.9}) {
        crossbow->onAdjustShotUp();
        EXPECT_NEAR(expected, crossbow->getTargetDraw(), 1e-9);
        EXPECT_EQ(1u, crossbow->getDrawIndex());
    }
    crossbow->onAdjustShotUp();
    EXPECT_EQ(2u, crossbow->getDrawIndex());
    EXPECT_EQ(0.0, crossbow->getDrawAdjust());
    crossbow->onAdjustShotUp();
    EXPECT_NEAR(1.0, crossbow->getTargetDraw(), 1e-9);

    // From 0.5 down: 0.4 lies on level 0.25 plus 0.15, then 0.3, then 0.2
    // falls below the smallest level and is set back to it.
    crossbow->onSecondaryPressed();
    crossbow->onSecondaryPressed();
    ASSERT_EQ(1u, crossbow->getDrawIndex());
    const struct {
        std::uint32_t index;
        double adjust;
    } down[] = {{0, 0.15}, {0, 0.05}, {0, 0.0}, {0, 0.0}};
    for (const auto& step : down) {
        crossbow->onAdjustShotDown();
        EXPECT_EQ(step.index, crossbow->getDrawIndex());
        EXPECT_NEAR(step.adjust, crossbow->getDrawAdjust(), 1e-9);
    }
    EXPECT_NEAR(0.25, crossbow->getTargetDraw(), 1e-9);
}

// A table without a number, or whose smallest level is full draw, still
// aims: one level at full draw, and full speed there.
TEST_F(CrossbowTest, ATableWithoutLevelsDrawsFully) {
    for (const std::vector<std::string>& levels : {std::vector<std::string>{}, {"tight"}, {"1"}}) {
        SCOPED_TRACE(levels.size());
        start(levels);
        aim();
        crossbow->onSecondaryPressed();
        crossbow->onWeaponSpecial();
        crossbow->onAdjustShotUp();
        crossbow->onAdjustShotDown();
        EXPECT_EQ(0u, crossbow->getDrawIndex());
        EXPECT_EQ(1.0, crossbow->getTargetDraw());
        w.steps(120);
        EXPECT_EQ(1.0, crossbow->getDrawFactor());
        EXPECT_NEAR(w.settings->get("crossbow.maxFireSpeed").getDouble(), crossbow->getFireSpeed(), 1e-9);
        EXPECT_FALSE(std::isnan(crossbow->getHumSource().getGain()));
        w.state()->endWeaponAim();
        w.weapons()->setWeapon(0, nullptr);
        crossbow.reset();
    }
}

TEST_F(CrossbowTest, TheDrawRisesWhileAimedAndFallsBackAfter) {
    start({"0.5", "1"});
    w.set("crossbow.drawFactorAimingRate", 1.0);
    w.set("crossbow.drawFactorDefaultRate", 2.0);
    w.set("crossbow.minFireSpeed", 100.0);
    w.set("crossbow.maxFireSpeed", 500.0);
    w.set("crossbow.drawFactorPow", 1.0);
    aim();
    crossbow->onSecondaryPressed();  // level 1
    // Below the smallest level the rate is scaled by it and the arrow
    // would leave at the least speed; the aim is not yet valid.
    w.step();
    EXPECT_NEAR(0.5 * 0.017, crossbow->getDrawFactor(), 1e-9);
    EXPECT_EQ(100.0, crossbow->getFireSpeed());
    EXPECT_FALSE(crossbow->isAimValid());
    w.steps(100);
    EXPECT_EQ(1.0, crossbow->getDrawFactor());
    EXPECT_NEAR(500.0, crossbow->getFireSpeed(), 1e-9);

    w.state()->endWeaponAim();
    w.step();
    EXPECT_NEAR(1.0 - 2.0 * 0.017, crossbow->getDrawFactor(), 1e-9);
    w.steps(60);
    EXPECT_EQ(0.0, crossbow->getDrawFactor());
    EXPECT_FALSE(crossbow->getFlame()->isLit());
}

TEST_F(CrossbowTest, KeplerCrossbowsShowBothReticuleHalves) {
    start({"0.5", "1"});
    for (std::int32_t type : {0, 1}) {
        crossbow->setOption(TWWeapon::WeaponInfo(TWWeapon::gravityCrossbowType, type));
        EXPECT_EQ(TWWeapon::WeaponInfo(TWWeapon::gravityCrossbowType, type), crossbow->getWeaponInfo());
        const bool more[] = {true, type == 1, false, false};
        for (std::int32_t index = 0; index < 4; ++index) {
            TWWeapon::ReticuleRequest request;
            request.index = index;
            EXPECT_EQ(more[index], crossbow->getReticulePart(request)) << type << " " << index;
        }
    }
}

// The sight's path starts at the sight's start along its angle, falls for a
// newton crossbow, bends toward a kepler body for a kepler one and ends at a
// wall it meets.
TEST_F(CrossbowTest, TheSightPredictsTheArrowsPath) {
    start({"0.5", "1"});
    w.set("crossbow.laserMaxDistance", 1000.0);
    w.set("crossbow.laserMaxVertices", 200.0);
    w.set("crossbow.laserEnableRaycast", 1.0);
    std::shared_ptr<TWWeapon::CrossbowLaserSight> sight =
        std::dynamic_pointer_cast<TWWeapon::CrossbowLaserSight>(crossbow->getLaserSight());
    ASSERT_TRUE(sight);
    sight->setStart(Vector2(0, 300));
    sight->setAngle(Math::Angle(0.0));

    sight->update();
    ASSERT_GT(sight->getPath().size(), 2u);
    EXPECT_LT(sight->getPath().back().y(), 300.0);  // fell under gravity
    EXPECT_GE(sight->getPath().back().distanceTo(Vector2(0, 300)), 999.0 * 0.5);

    crossbow->setArrowType(1);
    sight->update();
    EXPECT_NEAR(300.0, sight->getPath().back().y(), 1e-6);  // no body: straight
    FixedKeplerBody body(Vector2(400, 500));
    sight->update();
    EXPECT_GT(sight->getPath().back().y(), 300.0);  // bent up toward the body

    // A wall across the path ends it there.
    w.addWall(Spatial::AlignedBox2D(Vector2(200, 0), Vector2(232, 2000)));
    sight->update();
    EXPECT_NEAR(200.0, sight->getPath().back().x(), 1e-3);
    w.set("crossbow.laserEnableRaycast", 0.0);
    sight->update();
    EXPECT_GT(sight->getPath().back().x(), 232.0);
    w.set("crossbow.laserMaxVertices", 0.0);
    sight->update();
    EXPECT_EQ(1u, sight->getPath().size());
}

}  // namespace
