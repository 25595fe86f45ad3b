// The real game under a display: the gravity crossbow fires. In the story
// level Orbit the player aims a kepler arrow until the sight's path, bent
// around the kepler body, ends on the impact switch on top of the shelf,
// fires, and the arrow flies that path onto the switch: the switch turns
// on, the gate before the exit goes out and the player walks out. On a
// range (tests/fixtures/weapon/crossbowRange.fhm) an arrow shot through a
// burning torch's flame catches fire and lights the unlit torch behind it,
// and an arrow shot into the platform going along its rail sticks in it and
// goes along with it. Orbit's hints about the switch and the gate show
// only while the gate is up. The frames are kept as screenshots in
// screenshots/crossbow/ under the folder the test started in.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/play/GlobalMessageManager.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/collision/CollisionObjectAppendOperator.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "object/fire/FlameObject.h"
#include "object/mechanism/MotorRailObject.h"
#include "object/zone/EnergyGate.h"
#include "player/PlayerWeaponState.h"
#include "signal/switch/ImpactSwitch.h"
#include "support/GameScreenshot.h"
#include "support/WeaponLevelGLTest.h"
#include "weapon/ArrowProjectile.h"
#include "weapon/Crossbow.h"
#include "weapon/CrossbowLaserSight.h"

using namespace Project;
using Math::Vector2;
using TWWeapon::ArrowProjectile;
using TWWeapon::Crossbow;

namespace {

class CrossbowGameGLTest : public WeaponLevelGLTest {
protected:
    explicit CrossbowGameGLTest(const std::string& levelPath)
        : WeaponLevelGLTest("crossbow-gl-home", levelPath, "crossbow") {}

    std::shared_ptr<Crossbow> crossbow() const {
        return std::dynamic_pointer_cast<Crossbow>(player().getPlayerWeaponState()->getActiveWeapon());
    }
    std::shared_ptr<TWWeapon::CrossbowLaserSight> sight() const {
        return std::dynamic_pointer_cast<TWWeapon::CrossbowLaserSight>(crossbow()->getLaserSight());
    }
    std::int32_t actionState() const { return player().getPlayerState()->getActionState(); }

    // Takes the crossbow from the stand at x and aims it (the first press
    // of fire aims).
    void takeAndAim(double standX) {
        frames(20);
        ASSERT_TRUE(takeWeaponFromStand(standX));
        ASSERT_TRUE(crossbow());
        button(SDL_BUTTON_LEFT, true);
        frames(2);
        button(SDL_BUTTON_LEFT, false);
        frames(30);
        ASSERT_EQ(TWPlayer::PlayerState::AimingWeapon, actionState());
    }

    // The frame with the camera on center, kept as name.bmp.
    void keep(const std::string& name, const Vector2& center) {
        std::filesystem::create_directories(shotFolder);
        GameScreenshot(*game, center).save(shotFolder + "/" + name + ".bmp");
    }
    // The frame as the player sees it, the camera left alone.
    void keep(const std::string& name) {
        std::filesystem::create_directories(shotFolder);
        GameScreenshot(*game).save(shotFolder + "/" + name + ".bmp");
    }

    // Secondary fire twice: from the smallest draw level to full draw, and
    // the time to draw it.
    void drawFully() {
        for (int i = 0; i < 2; ++i) {
            key(SDLK_q, true);
            frames(1);
            key(SDLK_q, false);
            frames(1);
        }
        frames(90);
        ASSERT_EQ(1.0, crossbow()->getDrawFactor());
    }

    // Points at the world point until the aim holds there and the sight
    // has been drawn for it; the sight's path then.
    std::vector<Vector2> sightPathAt(const Vector2& spot) {
        // The camera leans toward where the player points and so moves the
        // pointer's world point: point again until it stays.
        for (int i = 0; i < 10; ++i) {
            pointAt(spot);
            frames(10);
            if (player().getPlayerControl()->getLookPosition().distanceTo(spot) < 0.25) break;
        }
        return sight()->getPath();
    }

    // Fires with the left button and returns the arrow loosed, with in
    // path the sight's path of the frame before the shot; checks each frame
    // until the arrow strikes (at most three seconds) that it is on that
    // path.
    std::shared_ptr<ArrowProjectile> fire(std::vector<Vector2>& path) {
        EXPECT_TRUE(crossbow()->isAimValid());
        // The press reaches the world in the next frame's step.
        button(SDL_BUTTON_LEFT, true);
        frames(1);
        path = sight()->getPath();
        frames(1);
        button(SDL_BUTTON_LEFT, false);
        std::shared_ptr<ArrowProjectile> arrow = crossbow()->getLastArrow();
        EXPECT_TRUE(arrow);
        if (!arrow) return arrow;
        EXPECT_TRUE(crossbow()->isFired());
        for (int i = 0; i < 180 && !arrow->isStuck(); ++i) {
            double nearest = 1e9;
            for (const Vector2& point : path) nearest = std::min(nearest, point.distanceTo(arrow->getPosition()));
            EXPECT_LT(nearest, 1e-3) << "frame " << i;
            frames(1);
        }
        return arrow;
    }

    // The flames on the fire layer within the box, arrows' flames left out.
    std::vector<TWObject::FlameObject*> flamesIn(const Spatial::AlignedBox2D& box) const {
        Collision::CollisionObjectSet found;
        Collision::CollisionObjectAppendOperator<Collision::CollisionObjectSet> collect(&found);
        Collision::CollisionQuery query(Collision::layerSetOf(Collision::FireLayer));
        game->getWorld()->getCollisionManager().query(box, query, collect);
        std::vector<TWObject::FlameObject*> flames;
        Iterator::Iterator<std::weak_ptr<Collision::CollisionObject>> it = found.getIterator();
        while (it.hasNext()) {
            std::shared_ptr<Collision::CollisionObject> object = it.next().lock();
            TWObject::FlameObject* flame = object ? TWObject::FlameObject::flameOf(*object) : nullptr;
            if (flame && !flame->getFlag(TWObject::FlameObject::NoArrowIgnition)) flames.push_back(flame);
        }
        return flames;
    }
};

class OrbitCrossbowGLTest : public CrossbowGameGLTest {
protected:
    OrbitCrossbowGLTest() : CrossbowGameGLTest("level/story/orbit.fhm") {}
};

class RangeCrossbowGLTest : public CrossbowGameGLTest {
protected:
    RangeCrossbowGLTest() : CrossbowGameGLTest(std::string(PROJECT_FIXTURE_DIR) + "/weapon/crossbowRange.fhm") {}
};

TEST_F(OrbitCrossbowGLTest, AnArrowBentAroundTheBodyStrikesTheSwitchAndTheGateGoesOut) {
    std::vector<TWObject::ImpactSwitch*> switches = withBodies<TWObject::ImpactSwitch>();
    std::vector<TWObject::EnergyGate*> gates = withBodies<TWObject::EnergyGate>();
    ASSERT_EQ(1u, switches.size());
    ASSERT_EQ(1u, gates.size());
    // The switch's plate, a circle of radius 20 resting on the shelf's top
    // at y 384: a path that ends on it above the shelf ends on the switch.
    const Vector2 switchAt(608, 404);
    const auto onSwitch = [&](const Vector2& end) { return end.distanceTo(switchAt) < 20.5 && end.y() > 388.0; };
    takeAndAim(288.0);
    ASSERT_FALSE(switches[0]->isOn());
    ASSERT_TRUE(gates[0]->isOn());

    // Around the player, upward, until the sight's path ends on the switch
    // (the smallest draw level, the one the crossbow starts at).
    const Vector2 body = position();
    std::vector<Vector2> path;
    for (double degrees = 100.0; degrees <= 140.0 && path.empty(); degrees += 1.0) {
        const double radians = degrees * M_PI / 180.0;
        const std::vector<Vector2> tried = sightPathAt(body + Vector2(std::cos(radians), std::sin(radians)) * 250.0);
        if (crossbow()->isAimValid() && tried.size() > 2 && onSwitch(tried.back())) path = tried;
    }
    ASSERT_FALSE(path.empty()) << "no aim puts the sight's path on the switch";
    // Bent: the path ends far off the line it leaves along.
    const Vector2 along = (path[1] - path[0]).normalized();
    EXPECT_GT(std::fabs((path.back() - path[0]).dot(along.rotated90())), 100.0);
    keep("orbit-sight");

    std::shared_ptr<ArrowProjectile> arrow = fire(path);
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(onSwitch(path.back()));
    EXPECT_EQ(ArrowProjectile::keplerArrow, arrow->getArrowType());
    EXPECT_TRUE(arrow->isStuck());
    frames(2);
    EXPECT_TRUE(switches[0]->isOn());
    EXPECT_FALSE(gates[0]->isOn());
    keep("orbit-struck", Vector2(640, 360));

    // The reload ends and the way to the exit is open.
    for (int i = 0; i < 120 && actionState() != TWPlayer::PlayerState::AimingWeapon; ++i) frames(1);
    EXPECT_FALSE(crossbow()->isFired());
    button(SDL_BUTTON_RIGHT, true);
    frames(1);
    button(SDL_BUTTON_RIGHT, false);
    frames(10);
    key(SDLK_RIGHT, true);
    EXPECT_TRUE(runUntilFinished(600));
    key(SDLK_RIGHT, false);
}

// The player runs to the gate and back with the gate up, and again once the
// switch is on (struck here directly; the shot is the test above): the
// hints about the switch and the gate come the first time only.
TEST_F(OrbitCrossbowGLTest, TheHintsAboutTheGateShowOnlyWhileItIsUp) {
    std::vector<TWObject::ImpactSwitch*> switches = withBodies<TWObject::ImpactSwitch>();
    ASSERT_EQ(1u, switches.size());
    frames(20);
    // Every hint shown on a run right to the gate.
    const auto hintsOnTheWayToTheGate = [this] {
        std::vector<std::string> shown;
        key(SDLK_RIGHT, true);
        for (int i = 0; i < 400 && position().x() < 1290.0; ++i) {
            frames(1);
            const std::string text = game->getMessageManager()->getTutorialText();
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        }
        key(SDLK_RIGHT, false);
        return shown;
    };
    const auto aboutTheGate = [](const std::vector<std::string>& hints) {
        int count = 0;
        for (const std::string& text : hints) count += text.find("gate") != std::string::npos;
        return count;
    };
    EXPECT_EQ(2, aboutTheGate(hintsOnTheWayToTheGate()));

    walk(SDLK_LEFT, 300.0);
    switches[0]->setOn(true);
    frames(30);
    EXPECT_EQ(0, aboutTheGate(hintsOnTheWayToTheGate()));
}

TEST_F(RangeCrossbowGLTest, AnArrowThroughABurningFlameLightsTheTorchBehindIt) {
    takeAndAim(288.0);
    const Spatial::AlignedBox2D litTorch(Vector2(664, 32), Vector2(744, 160));
    const Spatial::AlignedBox2D unlitTorch(Vector2(960, 32), Vector2(1040, 160));
    // Only burning flames are found; the two torches are alike.
    std::vector<TWObject::FlameObject*> lit = flamesIn(litTorch);
    ASSERT_EQ(1u, lit.size());
    ASSERT_TRUE(lit[0]->isLit());
    ASSERT_TRUE(flamesIn(unlitTorch).empty());
    ASSERT_FALSE(crossbow()->getFlame()->isLit());
    const Vector2 unlitFlame = lit[0]->getPosition() + Vector2(296, 0);

    // Full draw; the aim at the unlit flame runs through the burning one.
    drawFully();
    sightPathAt(unlitFlame);
    std::vector<Vector2> path;
    std::shared_ptr<ArrowProjectile> arrow = fire(path);
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isLit());
    EXPECT_TRUE(arrow->isStuck());
    frames(5);
    std::vector<TWObject::FlameObject*> lighted = flamesIn(unlitTorch);
    ASSERT_EQ(1u, lighted.size());
    EXPECT_TRUE(lighted[0]->isLit());
    keep("range-torch", Vector2(860, 200));
}

TEST_F(RangeCrossbowGLTest, AnArrowStuckInAMovingPlatformGoesAlongWithIt) {
    takeAndAim(288.0);
    std::vector<TWObject::MotorRailObject*> platforms = withBodies<TWObject::MotorRailObject>();
    ASSERT_EQ(1u, platforms.size());
    std::shared_ptr<Physics::PhysicsBody> platform = platforms[0]->getPlatformBody();
    ASSERT_TRUE(platform);

    // Full draw: the arrow flies straight and fast at the platform's
    // underside, a little ahead of it.
    drawFully();
    // Once it has turned at an end of the rail, the platform goes along it
    // for some seconds: then the aim leads it by the arrow's time of flight,
    // pointed afresh as it goes.
    Vector2 velocity;
    double lastX = platform->getPosition().x();
    for (int i = 0; i < 600; ++i) {
        frames(1);
        const double dx = platform->getPosition().x() - lastX;
        lastX = platform->getPosition().x();
        const bool turned = (velocity.x() <= 0.0 && dx > 0.0) || (velocity.x() >= 0.0 && dx < 0.0);
        if (dx != 0.0) velocity = Vector2(dx / 0.017, 0.0);
        if (turned && i > 0) break;
    }
    frames(5);
    ASSERT_GT(std::fabs(velocity.x()), 10.0);
    for (int i = 0; i < 20; ++i) {
        const double flight = platform->getPosition().distanceTo(position()) / crossbow()->getFireSpeed();
        const Vector2 ahead = platform->getPosition() + velocity * (flight + 0.05) + Vector2(0, -8);
        mouseOver(ahead);
        frames(2);
        if (player().getPlayerControl()->getLookPosition().distanceTo(ahead) < 4.0) break;
    }
    std::vector<Vector2> path;
    std::shared_ptr<ArrowProjectile> arrow = fire(path);
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(arrow->isStuck());
    const Vector2 offset = arrow->getPosition() - platform->getPosition();
    EXPECT_LT(offset.length(), 80.0);
    const Vector2 stuckAt = arrow->getPosition();
    frames(30);
    EXPECT_GT(arrow->getPosition().distanceTo(stuckAt), 20.0);
    EXPECT_LT((arrow->getPosition() - platform->getPosition() - offset).length(), 1.0);
    keep("range-platform", platform->getPosition());
}

}  // namespace
