// Background lights without drawing: their register and the shadow geometry
// the pass draws, from fixtures of a real Box2D world.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "effect/BGLightManager.h"
#include "effect/BGLightSource.h"
#include "effect/BGShadowEdgeDrawCallback.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/LineSegment2D.h"

using namespace Project;
using Project::Math::Vector2;
using Project::TWRender::BGLightManager;
using Project::TWRender::BGLightSource;
using Project::TWRender::BGShadowEdgeDrawCallback;

namespace {

static_assert(!std::is_copy_constructible<BGLightSource>::value, "lights are listed by address");
static_assert(!std::is_move_constructible<BGLightSource>::value, "lights are listed by address");

TEST(BGLightSource, IsListedWhileItLivesAndKeepsItsValuesInRange) {
    BGLightSource early;  // before any manager: never listed
    auto manager = std::make_shared<BGLightManager>();
    BGLightManager::setInstance(manager);
    {
        BGLightSource light;
        EXPECT_EQ(1u, manager->getLightCount());
        EXPECT_TRUE(light.isEnabled());
        EXPECT_EQ(512.0, light.getRadius());
        light.setRadius(-100);
        EXPECT_EQ(100.0, light.getRadius());
        light.setBrightness(3);
        EXPECT_EQ(1.0f, light.getBrightness());
        light.setBrightness(-1);
        EXPECT_EQ(0.0f, light.getBrightness());
        Iterator::Iterator<BGLightSource*> it = manager->getLights();
        ASSERT_TRUE(it.hasNext());
        EXPECT_EQ(&light, it.next());
    }
    EXPECT_EQ(0u, manager->getLightCount());
    manager.reset();
    // The manager went first: a light that dies later finds none.
}

// The pass takes the lights in view from what the manager keeps: a light
// that moves or grows, out of view and back, is found exactly while its
// disc's box meets the view, edges touching included, in address order.
TEST(BGLightManager, FindsTheLightsMeetingTheViewAsTheyMove) {
    auto manager = std::make_shared<BGLightManager>();
    BGLightManager::setInstance(manager);
    {
        BGLightSource lights[2];
        lights[0].setRadius(10);
        lights[1].setRadius(10);
        const Spatial::AlignedBox2D view(Vector2(0, 0), Vector2(100, 100));
        std::vector<const BGLightSource*> found;
        auto meeting = [&]() {
            manager->findLightsMeeting(view, found);
            return found;
        };
        typedef std::vector<const BGLightSource*> Lights;
        EXPECT_EQ(meeting(), (Lights{&lights[0], &lights[1]}));

        const struct {
            Vector2 position;
            double radius;
            bool meets;
        } cases[] = {
            {Vector2(500, 50), 10, false},    // far off
            {Vector2(110, 50), 10, true},     // touching the right edge
            {Vector2(110.5, 50), 10, false},  // just past it
            {Vector2(110.5, 50), 11, true},   // grown back into it
            {Vector2(-20, -20), 19, false},   // off the corner
            {Vector2(-20, -20), 20, true},    // touching the corner
            {Vector2(50, 50), 0, true},       // a point inside
            {Vector2(50, 5000), 10, false},   // gone again
            {Vector2(50, 50), 10, true},      // and back where it was
        };
        for (const auto& c : cases) {
            lights[1].setPosition(c.position);
            lights[1].setRadius(c.radius);
            const Lights expected = c.meets ? Lights{&lights[0], &lights[1]} : Lights{&lights[0]};
            EXPECT_EQ(meeting(), expected) << c.position.x() << "," << c.position.y() << " r " << c.radius;
        }
    }
    std::vector<const BGLightSource*> found{nullptr};
    manager->findLightsMeeting(Spatial::AlignedBox2D(Vector2(0, 0), Vector2(100, 100)), found);
    EXPECT_TRUE(found.empty());
}

class ShadowTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_shared<World::GameWorld>();
        World::GameWorld::setInstance(world);
    }

    const b2Fixture& fixtureWith(const Spatial::SpatialObject2D& shape) {
        bodies.push_back(world->getPhysicsWorld().createBody(Physics::BodyDef()));
        bodies.back()->addShape(shape, Physics::FixtureDef());
        return *bodies.back()->getB2Body()->GetFixtureList();
    }

    // Every far corner is finite and, unless the segment is seen edge-on
    // (a quad without area), lies at least a radius beyond the light,
    // measured along the segment's normal away from the light.
    static void expectReachesPastTheDisc(const BGLightSource& light, const Vector2 corners[4]) {
        Vector2 n = (corners[0] - corners[1]).rotatedMinus90().normalized();
        if (n.dot(corners[0] - light.getPosition()) < 0) n = n.negated();
        const bool edgeOn = std::fabs(n.dot(corners[0] - light.getPosition())) < 1e-9;
        for (int i = 2; i < 4; ++i) {
            EXPECT_TRUE(std::isfinite(corners[i].x()) && std::isfinite(corners[i].y()));
            EXPECT_LE(corners[i].distanceTo(light.getPosition()),
                      light.getRadius() * BGShadowEdgeDrawCallback::maxShadowLengthFactor() + 1000);
            if (!edgeOn) {
                EXPECT_GE(n.dot(corners[i] - light.getPosition()), light.getRadius() - 1e-6);
            }
        }
    }

    std::shared_ptr<World::GameWorld> world;
    std::vector<std::shared_ptr<Physics::PhysicsBody>> bodies;
};

// A 64 x 64 box from (100, -32): a light straight left of it sees one side,
// one below and left sees two, one in line with its top side sees that side
// edge-on as well.
TEST_F(ShadowTest, ABoxShadowsBehindTheSidesThatFaceTheLight) {
    const b2Fixture& box = fixtureWith(Spatial::AlignedBox2D(Vector2(100, -32), Vector2(164, 32)));
    const struct {
        Vector2 light;
        std::uint32_t sides;
    } cases[] = {{Vector2(0, 0), 1}, {Vector2(0, -100), 2}, {Vector2(0, 32), 2}, {Vector2(132, 200), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sides);
        BGLightSource light;
        light.setPosition(c.light);
        light.setRadius(300);
        BGShadowEdgeDrawCallback callback(light);
        Container::Vector<BGShadowEdgeDrawCallback::Segment> segments;
        callback.getShadowSegments(box, segments);
        ASSERT_EQ(c.sides, segments.size());
        for (std::uint32_t i = 0; i < segments.size(); ++i) {
            Vector2 corners[4];
            ASSERT_TRUE(callback.getShadowQuad(segments.get(i), corners));
            EXPECT_EQ(segments.get(i).p, corners[0]);
            EXPECT_EQ(segments.get(i).q, corners[1]);
            // The far corners lie on the rays from the light through the ends.
            EXPECT_NEAR(0.0, (corners[3] - c.light).normalized().rotated90().dot(corners[0] - c.light), 1e-6);
            EXPECT_NEAR(0.0, (corners[2] - c.light).normalized().rotated90().dot(corners[1] - c.light), 1e-6);
            expectReachesPastTheDisc(light, corners);
        }
    }
}

TEST_F(ShadowTest, SegmentsOutsideTheClipBoxBeyondTheReachOrWithoutDirectionCastNothing) {
    using Segment = BGShadowEdgeDrawCallback::Segment;
    BGLightSource light;
    light.setRadius(100);
    BGShadowEdgeDrawCallback callback(light);
    Vector2 corners[4] = {Vector2(7, 7), Vector2(7, 7), Vector2(7, 7), Vector2(7, 7)};
    EXPECT_FALSE(callback.getShadowQuad(Segment(Vector2(150, 0), Vector2(150, 10)), corners));
    EXPECT_FALSE(callback.getShadowQuad(Segment(Vector2(50, 0), Vector2(50, 0)), corners));
    EXPECT_FALSE(callback.getShadowQuad(Segment(Vector2(0, 0), Vector2(50, 0)), corners));
    EXPECT_EQ(Vector2(7, 7), corners[0]);
    callback.setClipBox(Spatial::AlignedBox2D(Vector2(-200, -200), Vector2(200, 200)));
    EXPECT_TRUE(callback.getShadowQuad(Segment(Vector2(150, 0), Vector2(150, 10)), corners));

    // The reach counts from the segment's nearest point, not its ends.
    const Segment across(Vector2(120, -100), Vector2(120, 100));
    const struct {
        double reach;
        bool casts;
    } cases[] = {{119.0, false}, {120.0, false}, {121.0, true}, {160.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reach);
        callback.setReach(c.reach);
        EXPECT_EQ(c.casts, callback.getShadowQuad(across, corners));
    }
}

// A circle casts from the chord between the two points where the light's
// rays touch it; from inside it casts nothing. Edges cast from themselves.
TEST_F(ShadowTest, CirclesCastFromTheirTangentsAndEdgesFromThemselves) {
    BGLightSource light;
    light.setRadius(400);
    const b2Fixture& circle = fixtureWith(Spatial::Circle(Vector2(100, 0), 60));
    BGShadowEdgeDrawCallback callback(light);
    Container::Vector<BGShadowEdgeDrawCallback::Segment> segments;
    callback.getShadowSegments(circle, segments);
    ASSERT_EQ(1u, segments.size());
    const Vector2 p = segments.get(0).p, q = segments.get(0).q;
    // Tangent points: at right angles to the rays, on the circle, mirrored.
    EXPECT_NEAR(0.0, (p - Vector2(100, 0)).dot(p), 1e-3);
    EXPECT_NEAR(60.0, p.distanceTo(Vector2(100, 0)), 1e-3);
    EXPECT_NEAR(p.x(), q.x(), 1e-6);
    EXPECT_NEAR(-p.y(), q.y(), 1e-6);

    light.setPosition(Vector2(110, 0));
    segments.clear();
    callback.getShadowSegments(circle, segments);
    EXPECT_EQ(0u, segments.size());

    light.setPosition(Vector2(0, 0));
    const b2Fixture& edge = fixtureWith(Spatial::LineSegment2D(Vector2(50, -10), Vector2(50, 10)));
    segments.clear();
    callback.getShadowSegments(edge, segments);
    ASSERT_EQ(1u, segments.size());
    EXPECT_NEAR(50.0, segments.get(0).p.x(), 1e-4);
}

}  // namespace
