// The gravity crossbow's shot without a window, with the game's own figure
// and settings: fire with a valid aim looses an arrow of the crossbow's type
// that flies the path the sight showed, and the reload that follows hides
// the nocked arrow, puts the flame out and holds the aim until it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/Sound.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "object/fire/FlameObject.h"
#include "object/target/FixedKeplerBody.h"
#include "player/PlayerTestWorld.h"
#include "support/GameFolderTest.h"
#include "weapon/ArrowProjectile.h"
#include "weapon/Crossbow.h"
#include "weapon/CrossbowLaserSight.h"
#include "weapon/CrossbowRenderable.h"

using namespace PlayerTest;
using TWPlayer::PlayerControl;
using TWPlayer::PlayerState;
using TWWeapon::ArrowProjectile;
using TWWeapon::Crossbow;

namespace {

class CrossbowShotTest : public GameFolderTest {
protected:
    CrossbowShotTest() : GameFolderTest("crossbow-shot") {}

    // The floor, a wall 900 units to the right, the player between looking
    // up and ahead, a crossbow in hand.
    void SetUp() override {
        GameFolderTest::SetUp();
        w = makeWorldWithGameFigure();
        w->addWall(Spatial::AlignedBox2D(Vector2(900, 0), Vector2(964, 3000)));
        control()->setControlMode(PlayerControl::Directed);
        control()->setDirectedLookPosition(Vector2(400, 200));
        crossbow = std::make_shared<Crossbow>();
        w->world->addObject(crossbow, false);
        w->weapons()->setWeapon(0, crossbow);
        w->steps(20);
    }

    void TearDown() override {
        crossbow.reset();
        w.reset();
        GameFolderTest::TearDown();
    }

    std::shared_ptr<PlayerControl> control() const { return w->control(); }
    std::int32_t state() const { return w->state()->getActionState(); }

    // One step with the action pressed through the control.
    void press(int action) {
        control()->setDirectedInput(action, true);
        w->step();
    }

    // Aims and lets the draw reach the level of the index.
    void drawTo(std::uint32_t index) {
        if (state() != PlayerState::AimingWeapon) press(Input::fireAction);
        ASSERT_EQ(PlayerState::AimingWeapon, state());
        for (int i = 0; i < 10 && crossbow->getDrawIndex() != index; ++i) crossbow->onSecondaryPressed();
        ASSERT_EQ(index, crossbow->getDrawIndex());
        for (int i = 0; i < 200 && crossbow->getDrawFactor() != crossbow->getTargetDraw(); ++i) w->step();
        w->steps(5);
        ASSERT_TRUE(crossbow->isAimValid());
    }

    // Steps until the reload has ended (at most two seconds).
    void waitForReload() {
        for (int i = 0; i < 120 && (crossbow->isFired() || state() != PlayerState::AimingWeapon); ++i) w->step();
        ASSERT_FALSE(crossbow->isFired());
    }

    std::unique_ptr<PlayerWorld> w;
    std::shared_ptr<Crossbow> crossbow;
};

// The path is the sight's at the moment of the shot, drawn from where the
// player aims; the arrow is then compared with it step by step up to where
// it strikes the wall or the floor (or, bent round the body, flies on).
TEST_F(CrossbowShotTest, TheArrowFliesThePathTheSightShowed) {
    FixedKeplerBody body(Vector2(450, 420), 2.0);
    std::shared_ptr<TWWeapon::CrossbowLaserSight> sight =
        std::dynamic_pointer_cast<TWWeapon::CrossbowLaserSight>(crossbow->getLaserSight());
    ASSERT_TRUE(sight);
    ASSERT_GE(crossbow->getDrawFactors().size(), 2u);
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = w->weapons();
    int strikes = 0;
    for (std::int32_t type : {ArrowProjectile::newtonArrow, ArrowProjectile::keplerArrow}) {
        crossbow->setArrowType(type);
        for (std::uint32_t level = 0; level < crossbow->getDrawFactors().size(); ++level) {
            SCOPED_TRACE("type " + std::to_string(type) + " level " + std::to_string(level));
            drawTo(level);
            sight->setStart(weapons->getAimOrigin());
            sight->setAngle(weapons->getAimAngle());
            sight->update();
            const std::vector<Vector2> path = sight->getPath();
            ASSERT_GT(path.size(), 5u);

            ASSERT_TRUE(crossbow->launchArrow());
            std::shared_ptr<ArrowProjectile> arrow = crossbow->getLastArrow();
            ASSERT_TRUE(arrow);
            EXPECT_EQ(type, arrow->getArrowType());
            EXPECT_EQ(path[0], arrow->getPosition());
            for (std::size_t i = 1; i < path.size(); ++i) {
                w->step();
                ASSERT_NEAR(path[i].x(), arrow->getPosition().x(), 1e-6) << i;
                ASSERT_NEAR(path[i].y(), arrow->getPosition().y(), 1e-6) << i;
            }
            // A path that ends short of the sight's limits ends where the
            // arrow strikes.
            double length = 0.0;
            for (std::size_t i = 1; i < path.size(); ++i) length += path[i].distanceTo(path[i - 1]);
            const bool endsShort = length < w->settings->get("crossbow.laserMaxDistance").getDouble() &&
                                static_cast<int>(path.size()) - 1 < w->settings->get("crossbow.laserMaxVertices").getInt();
            w->step();
            EXPECT_EQ(endsShort, arrow->isStuck());
            EXPECT_NEAR(0.0, (arrow->getPosition() - path.back()).length(), endsShort ? 1e-6 : 1e9);
            strikes += endsShort;
            waitForReload();
        }
    }
    EXPECT_GE(strikes, 3);
}

TEST_F(CrossbowShotTest, FireLoosesAnArrowOnlyWithAValidAimAndTheReloadHoldsTheAim) {
    // Fire from Normal starts the aim; at once the draw is below the
    // smallest level, so a second press looses nothing.
    press(Input::fireAction);
    ASSERT_EQ(PlayerState::AimingWeapon, state());
    press(Input::fireAction);
    EXPECT_FALSE(crossbow->getLastArrow());
    EXPECT_FALSE(crossbow->isFired());

    drawTo(static_cast<std::uint32_t>(crossbow->getDrawFactors().size() - 1));
    crossbow->setFlameLit(true);
    w->step();
    ASSERT_TRUE(crossbow->getFlame()->isLit());
    press(Input::fireAction);
    std::shared_ptr<ArrowProjectile> arrow = crossbow->getLastArrow();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isLit());
    // The reload: the nocked arrow hidden, the flame out, the aim held.
    EXPECT_TRUE(crossbow->isFired());
    EXPECT_EQ(PlayerState::CustomAnimation, state());
    EXPECT_FALSE(crossbow->getCrossbowRenderable()->isArrowVisible());
    EXPECT_FALSE(crossbow->getFlame()->isLit());
    EXPECT_FALSE(crossbow->mayStopAiming());
    press(Input::weaponAimAction);
    press(Input::fireAction);
    EXPECT_EQ(arrow, crossbow->getLastArrow());
    EXPECT_EQ(PlayerState::CustomAnimation, state());

    waitForReload();
    EXPECT_EQ(PlayerState::AimingWeapon, state());
    EXPECT_TRUE(crossbow->getCrossbowRenderable()->isArrowVisible());
    // The draw fell during the reload and must rise again before the next.
    EXPECT_LT(crossbow->getDrawFactor(), crossbow->getMinDrawFactor());
    press(Input::fireAction);
    EXPECT_EQ(arrow, crossbow->getLastArrow());
}

// "weapon/crossbowFireSoundMap" keys its sounds by draw: the sound of the
// smallest key not below the draw.
TEST_F(CrossbowShotTest, TheFireSoundFollowsTheDraw) {
    const struct {
        double draw;
        const char* sound;
    } cases[] = {{0.25, "weapon/crossbow/fireSoft"},
                 {0.5, "weapon/crossbow/fireSoft"},
                 {0.75, "weapon/crossbow/fireHard"},
                 {1.0, "weapon/crossbow/fireHard"},
                 {1.5, ""}};
    for (const auto& c : cases) {
        std::shared_ptr<const Audio::Sound> sound = crossbow->findFireSound(c.draw);
        EXPECT_EQ(c.sound, sound ? sound->getName() : std::string()) << c.draw;
    }
}

}  // namespace
