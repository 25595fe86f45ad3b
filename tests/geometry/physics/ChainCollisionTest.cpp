/*
 * Drops a 32-unit box onto static chain and edge walls and checks where its centre comes to rest,
 * for both windings of each chain and from both sides of each wall. It also checks that the end of
 * an open chain stops a box sliding into it. Each Landing case gives the wall's points, whether
 * the chain closes into a loop, the box's start, the gravity and the expected resting centre.
 * dropBoxOnWall builds a fresh world for each case, so no two cases share a body.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"

using namespace PhysicsTest;
using namespace Project::Spatial;

namespace {

// Walls of the levels are chains and edges; they must hold boxes from
// either side, as the game's levels were built for.
struct Landing {
    // Streamed after each failed expectation, so the message shows which case failed.
    const char* name;
    // The chain's points in world units; the edge cases leave this empty because every one of them
    // uses the same segment.
    std::vector<Vector2> wall;
    bool loop;
    Vector2 boxStart;
    double gravityY;   // world units per second squared
    double restingY;   // where the box's centre comes to rest
};

// Places the wall as a static body at the origin with zero density, so its points are already
// world coordinates. It then runs 120 steps and expects the box's centre within 2 units of
// restingY and its vertical speed within 1 of zero, so a box still falling or sunk through the
// wall fails.
void dropBoxOnWall(const Landing& c, const SpatialObject2D& wallShape) {
    PhysicsWorld world;
    world.setGravity(Vector2(0, c.gravityY));
    std::shared_ptr<PhysicsBody> wall = makeBody(world, b2_staticBody, Vector2(0, 0), wallShape, 0.0f);
    std::shared_ptr<PhysicsBody> box = makeBox(world, c.boxStart, 32, 32);
    stepFor(world, 120);
    EXPECT_NEAR(c.restingY, box->getPosition().y(), 2.0) << c.name;
    EXPECT_NEAR(0.0, box->getLinearVelocity().y(), 1.0) << c.name;
}

TEST(ChainCollision, BoxesLandOnChainsFromEitherSide) {
    const std::vector<Vector2> square = {{-320, -320}, {320, -320}, {320, 320}, {-320, 320}};
    const std::vector<Vector2> squareClockwise = {{-320, -320}, {-320, 320}, {320, 320}, {320, -320}};
    const std::vector<Vector2> ledge = {{-320, 0}, {0, 0}, {320, 0}};
    const std::vector<Vector2> ledgeLeftward = {{320, 0}, {0, 0}, {-320, 0}};
    // A 32 box rests with its centre 16 beyond the surface: 320 + 16 = 336 on top of the square,
    // -320 + 16 = -304 inside it, and +16 or -16 on a ledge at y = 0. The cases from below set
    // gravity to +640, so the box rises into the underside.
    const Landing cases[] = {
        {"on a loop from outside", square, true, Vector2(0, 400), -640, 336},
        {"inside a loop", square, true, Vector2(0, 0), -640, -304},
        {"on a clockwise loop from outside", squareClockwise, true, Vector2(0, 400), -640, 336},
        {"inside a clockwise loop", squareClockwise, true, Vector2(0, 0), -640, -304},
        {"on an open chain from above", ledge, false, Vector2(0, 128), -640, 16},
        {"on an open chain from below", ledge, false, Vector2(0, -128), 640, -16},
        {"on a leftward open chain from above", ledgeLeftward, false, Vector2(0, 128), -640, 16},
        {"on a leftward open chain from below", ledgeLeftward, false, Vector2(0, -128), 640, -16},
    };
    // The clockwise and leftward lists reverse the winding, so a wall that held boxes on only one
    // face would fail half of these cases.
    for (const Landing& c : cases) dropBoxOnWall(c, LineStrip2D(pointsOf(c.wall), c.loop));
}

TEST(ChainCollision, BoxesLandOnEdgesFromEitherSide) {
    const Landing cases[] = {
        {"on an edge from above", {}, false, Vector2(0, 128), -640, 16},
        {"on an edge from below", {}, false, Vector2(0, -128), 640, -16},
    };
    // All edge cases share one segment along y = 0 from -320 to 320, so the wall and loop fields
    // go unused here.
    for (const Landing& c : cases) dropBoxOnWall(c, LineSegment2D(Vector2(-320, 0), Vector2(320, 0)));
}

TEST(ChainCollision, AnOpenChainEndStopsABoxComingFromBeyondIt) {
    const std::vector<Vector2> ledge = {{0, 0}, {320, 0}, {640, 0}};
    const std::vector<Vector2> ledgeLeftward = {{640, 0}, {320, 0}, {0, 0}};
    // Both point orders are run, so the end at x = 0 is the chain's first point in one run and its
    // last in the other.
    for (const auto* points : {&ledge, &ledgeLeftward}) {
        PhysicsWorld world;
        std::shared_ptr<PhysicsBody> wall =
            makeBody(world, b2_staticBody, Vector2(0, 0), LineStrip2D(pointsOf(*points), false), 0.0f);
        // Slightly above the chain's line, sliding into its end at x = 0.
        std::shared_ptr<PhysicsBody> box = makeBox(world, Vector2(-64, 4), 32, 32);
        // The box starts with its right face at -48 and moves right at 320 units per second; its
        // centre staying left of 0 after 60 steps means the chain's end blocked it.
        box->setLinearVelocity(Vector2(320, 0));
        stepFor(world, 60);
        EXPECT_LT(box->getPosition().x(), 0.0);
    }
}

}  // namespace
