// The camera following the player: locked tracking, the elastic phase while
// grappling and the blend back, the smoothed look offset, its reach and the
// level's edges it keeps to, and settings that would divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/opengl/Camera2D.h"
#include "player/CameraController.h"
#include "player/PlayerTestWorld.h"

using namespace PlayerTest;
using Project::TWPlayer::CameraController;

namespace {

// One phase-4 update of the controller alone.
void update(CameraController& controller) {
    World::PhaseContext::ScheduledMap scheduled;
    World::PhaseContext context(stepTime, World::LogicPhase, scheduled);
    controller.updatePhase4(context);
}

TEST(CameraControllerTest, TrackingLocksElasticWhileGrapplingAndBlendsBackInAStraightLine) {
    PlayerWorld w;
    w.set("camera.trackingRelockDuration", 0.17);
    w.spawnAt(Vector2(100, 100));
    auto camera = std::make_shared<OpenGL::Camera2D>();
    CameraController controller(camera);
    update(controller);
    EXPECT_EQ(Vector2(100, 100), controller.getTrackedPoint());

    w.state()->startGrapple();
    w.physics()->setPosition(Vector2(400, 100));
    update(controller);
    EXPECT_TRUE(controller.isElastic());
    // Elastic: closing the gap of 300 in about 0.25 s, not at once.
    const double x = controller.getTrackedPoint().x();
    EXPECT_GT(x, 100.0);
    EXPECT_LT(x, 400.0);

    // The blend of ten steps moves a tenth of the way each step toward the
    // player, who meanwhile moves on.
    w.state()->setNormal();
    for (int i = 1; i < 10; ++i) {
        const Vector2 player(500 + 10 * i, 100);
        w.physics()->setPosition(player);
        update(controller);
        const double r = (0.17 - 0.017 * i) / 0.17;
        EXPECT_NEAR(x * r + player.x() * (1 - r), controller.getTrackedPoint().x(), 1e-6) << i;
        EXPECT_FALSE(controller.isLocked());
    }
    w.physics()->setPosition(Vector2(700, 100));
    update(controller);
    EXPECT_TRUE(controller.isLocked());
    EXPECT_EQ(Vector2(700, 100), controller.getTrackedPoint());
}

TEST(CameraControllerTest, TheLookOffsetReachesItsTargetAndStaysThere) {
    PlayerWorld w;
    w.spawnAt(Vector2(0, 0));
    auto camera = std::make_shared<OpenGL::Camera2D>();
    camera->setSize(400, 300);
    auto controller = std::make_shared<CameraController>(camera);
    w.world->addObject(controller, false);
    // The mouse rests in the window's bottom-left corner: the look vector is
    // (-1, -1) shortened to length 1, and the reach is the look distance
    // beyond half the view.
    const double reachX = w.settings->get("camera.maxMouseLookDistX").getDouble() - 200;
    const double reachY = w.settings->get("camera.maxMouseLookDistY").getDouble() - 150;
    const Vector2 target(-reachX / std::sqrt(2.0), -reachY / std::sqrt(2.0));
    int steps = 0;
    while (controller->getLookOffset() != target && steps < 200) {
        w.step();
        ++steps;
    }
    EXPECT_LT(steps, 200);
    w.steps(5);
    EXPECT_EQ(target, controller->getLookOffset());
    EXPECT_NEAR(w.position().x() + target.x(), camera->getCenter().x(), 1e-6);

    // A view wider than the look distance leaves no horizontal reach.
    camera->setSize(2 * w.settings->get("camera.maxMouseLookDistX").getDouble() + 10, 300);
    w.steps(200);
    EXPECT_EQ(0.0, controller->getLookOffset().x());
    EXPECT_LT(controller->getLookOffset().y(), 0.0);
}

TEST(CameraControllerTest, LookingCarriesTheViewNoFurtherPastTheLevelsEdgesThanFollowingDoes) {
    // The mouse rests in the bottom-left corner: the look pulls left and
    // down, far beyond a 400 x 300 view. The player stands on a floor just
    // below the point given.
    struct Case {
        const char* name;
        Vector2 levelMax;
        Vector2 player;
        bool fullReach;
        Vector2 center;  // where the view settles, unless fullReach
    };
    const Case cases[] = {
        // Amid a large level the look keeps its whole reach.
        {"amid the level", Vector2(4000, 3000), Vector2(2000, 1500), true, Vector2()},
        // Near the bottom-left corner it stops where the view meets the
        // edges.
        {"near the corner", Vector2(4000, 3000), Vector2(300, 250), false, Vector2(200, 150)},
        // In a level smaller than the view the look only moves toward the
        // level's middle.
        {"in a small level", Vector2(300, 200), Vector2(250, 180), false, Vector2(150, 100)},
    };
    for (const Case& c : cases) {
        PlayerWorld w;
        w.addWall(Spatial::AlignedBox2D(c.player - Vector2(200, 80), c.player + Vector2(200, -40)));
        w.spawnAt(c.player);
        auto camera = std::make_shared<OpenGL::Camera2D>();
        camera->setSize(400, 300);
        auto controller = std::make_shared<CameraController>(camera);
        controller->setLevelBounds(Spatial::AlignedBox2D(Vector2(0, 0), c.levelMax));
        w.world->addObject(controller, false);
        w.steps(300);
        if (c.fullReach) {
            EXPECT_LT(controller->getLookOffset().x(), -100.0) << c.name;
            EXPECT_LT(controller->getLookOffset().y(), -100.0) << c.name;
        } else {
            EXPECT_NEAR(c.center.x(), camera->getCenter().x(), 1e-6) << c.name;
            EXPECT_NEAR(c.center.y(), camera->getCenter().y(), 1e-6) << c.name;
        }
    }

    // Where following the player already shows the void, looking adds none.
    PlayerWorld w;
    w.addWall(Spatial::AlignedBox2D(Vector2(0, 0), Vector2(400, 40)));
    w.spawnAt(Vector2(120, 80));
    auto camera = std::make_shared<OpenGL::Camera2D>();
    camera->setSize(400, 300);
    auto controller = std::make_shared<CameraController>(camera);
    controller->setLevelBounds(Spatial::AlignedBox2D(Vector2(0, 0), Vector2(4000, 3000)));
    w.world->addObject(controller, false);
    w.steps(300);
    EXPECT_EQ(Vector2(0, 0), controller->getLookOffset());
    EXPECT_EQ(controller->getTrackedPoint(), camera->getCenter());
}

TEST(CameraControllerTest, ZeroTimesAndReachesGiveNoNaN) {
    PlayerWorld w;
    for (const char* key : {"camera.idealTravelTime", "camera.elasticTrackingIdealTime",
                            "camera.trackingRelockDuration", "camera.maxMouseLookDistX", "camera.maxMouseLookDistY"}) {
        w.set(key, 0.0);
    }
    w.spawnAt(Vector2(10, 20));
    auto camera = std::make_shared<OpenGL::Camera2D>();
    CameraController controller(camera);
    EXPECT_EQ(Vector2(0, 0), controller.getLookVectorTowards(Vector2(50, 50)));
    update(controller);
    w.state()->startGrapple();
    w.physics()->setPosition(Vector2(300, 20));
    update(controller);
    EXPECT_EQ(Vector2(300, 20), controller.getTrackedPoint());
    w.state()->setNormal();
    update(controller);
    EXPECT_TRUE(controller.isLocked());
    EXPECT_TRUE(std::isfinite(camera->getCenter().x()));
    EXPECT_TRUE(std::isfinite(camera->getCenter().y()));
}

}  // namespace
