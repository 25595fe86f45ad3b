/*
 * Checks how physics queries decide which fixtures count. A FixtureFilter judges a fixture by its
 * category bits, mask bits and sensor flag. The point and segment checks, and the first-hit,
 * any-hit and append callbacks, each apply such a filter and skip the bodies held in a BodySet.
 * The fixture class lays three 32-unit blocks on the x axis at 100, 200 and 300, so a cast along y
 * = 0 meets them in a known order and at known faces. Callbacks are reused between casts by
 * calling reset.
 */
#include <gtest/gtest.h>

#include <box2d/b2_fixture.h>

#include <memory>
#include <vector>

#include "PhysicsTestSupport.h"
#include "foundation/container/Vector.h"
#include "geometry/physics/BodyAnyCallback.h"
#include "geometry/physics/BodyFirstHitCallback.h"
#include "geometry/physics/BodyFixtureAppendCallback.h"
#include "geometry/physics/BodySet.h"
#include "geometry/physics/FixtureFilter.h"
#include "geometry/physics/PhysicsQueries.h"
#include "geometry/spatial/LineStrip2D.h"

using namespace PhysicsTest;
using namespace Project::Spatial;

namespace {

TEST(FixtureFilter, MatchesCategoryAndMaskBitsByMode) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> body = world.createBody(BodyDef());
    auto fixtureWith = [&](std::uint16_t category, std::uint16_t mask, bool sensor) {
        FixtureDef def;
        def.getFilter().categoryBits = category;
        def.getFilter().maskBits = mask;
        def.setSensor(sensor);
        body->addShape(AlignedBox2D(Vector2(0, 0), Vector2(8, 8)), def);
        return body->getB2Body()->GetFixtureList();  // the newest
    };
    const b2Fixture* wall = fixtureWith(2, 0x25, false);
    const b2Fixture* none = fixtureWith(0, 0xFFFF, false);
    const b2Fixture* sensor = fixtureWith(16, 1, true);

    // The default filter is expected to turn away a fixture whose category bits are all zero,
    // while taking both the wall and the sensor.
    FixtureFilter byDefault;
    EXPECT_TRUE(byDefault.accepts(wall));
    EXPECT_FALSE(byDefault.accepts(none));
    EXPECT_TRUE(byDefault.accepts(sensor));

    // Traced on the wall (category 2, mask 0x25): for any-bit, 2 & 6 = 2 accepts and 2 & 4 = 0
    // rejects; for all-bits, 0x25 & 0x20 = 0x20 accepts and 0x25 & 0x40 = 0 rejects; equal needs
    // exactly 0x25.
    const struct {
        int categoryMode;
        std::uint16_t categoryBits;
        int maskMode;
        std::uint16_t maskBits;
        bool acceptsWall;
    } cases[] = {
        {MatchAnyBit, 6, MatchAlways, 0, true},     // shares bit 2
        {MatchAnyBit, 4, MatchAlways, 0, false},
        {MatchAllBits, 2, MatchAllBits, 0x20, true},  // the mask holds 32
        {MatchAllBits, 2, MatchAllBits, 0x40, false},
        {MatchEqual, 2, MatchEqual, 0x25, true},
        {MatchEqual, 2, MatchEqual, 0x24, false},
        {MatchAlways, 0, 7, 0, true},                 // unknown modes always match
    };
    for (const auto& c : cases) {
        FixtureFilter filter;
        filter.setCategoryMode(c.categoryMode);
        filter.setCategoryBits(c.categoryBits);
        filter.setMaskMode(c.maskMode);
        filter.setMaskBits(c.maskBits);
        EXPECT_EQ(c.acceptsWall, filter.accepts(wall)) << c.categoryMode << " " << c.maskMode;
    }
    FixtureFilter noSensors;
    noSensors.setIgnoreSensors(true);
    EXPECT_FALSE(noSensors.accepts(sensor));
}

// Three static blocks along the x axis: a wall, a prop and a sensor trigger.
class PhysicsQueries : public ::testing::Test {
protected:
    PhysicsQueries() {
        wall = block(100, 2, 1, false);
        prop = block(200, 4, 3, false);
        trigger = block(300, 16, 1, true);
    }

    // AlignedBox2D(32, 32, origin) is a 32 by 32 box centred on the body. The wall spans x 84 to
    // 116, the prop 184 to 216 and the trigger 284 to 316, each from y -16 to 16.
    std::shared_ptr<PhysicsBody> block(double x, std::uint16_t category, std::uint16_t mask, bool sensor) {
        std::shared_ptr<PhysicsBody> body = world.createBody(BodyDef().setPosition(Vector2(x, 0)));
        FixtureDef def;
        def.getFilter().categoryBits = category;
        def.getFilter().maskBits = mask;
        def.setSensor(sensor);
        body->addShape(AlignedBox2D(32, 32, Vector2(0, 0)), def);
        return body;
    }

    static FixtureFilter categories(std::uint16_t bits) {
        FixtureFilter filter;
        filter.setCategoryBits(bits);
        return filter;
    }

    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> wall;
    std::shared_ptr<PhysicsBody> prop;
    std::shared_ptr<PhysicsBody> trigger;
};

// A point is not clear when a fixture on a body outside the set passes the filter and contains it.
// categories(4) counts only the prop, so the wall's centre reads clear, while (200, 10) lies
// inside the prop.
TEST_F(PhysicsQueries, PointsAreClearOfFixturesThatDoNotContainThemOrDoNotCount) {
    BodySet nobody;
    EXPECT_FALSE(isPointClear(world, Vector2(100, 0), FixtureFilter(), nobody));
    EXPECT_TRUE(isPointClear(world, Vector2(100, 0), categories(4), nobody));
    EXPECT_FALSE(isPointClear(world, Vector2(200, 10), categories(4), nobody));
    EXPECT_TRUE(isPointClear(world, Vector2(150, 0), FixtureFilter(), nobody));
    // Inside the wall's bounding box (which Box2D pads) but outside the wall.
    EXPECT_TRUE(isPointClear(world, Vector2(116.5, 0), FixtureFilter(), nobody));

    // The trigger is a sensor, so it blocks the point under the default filter and not under
    // noSensors.
    FixtureFilter noSensors;
    noSensors.setIgnoreSensors(true);
    EXPECT_FALSE(isPointClear(world, Vector2(300, 0), FixtureFilter(), nobody));
    EXPECT_TRUE(isPointClear(world, Vector2(300, 0), noSensors, nobody));

    BodySet ignoreWall;
    ignoreWall.addBody(wall);
    EXPECT_TRUE(isPointClear(world, Vector2(100, 0), FixtureFilter(), ignoreWall));
}

TEST_F(PhysicsQueries, SegmentsAreClearOfFixturesTheyDoNotCross) {
    BodySet nobody;
    // Along y = 0 the segment crosses all three blocks, and at y = 64 it passes above them, since
    // they reach only y = 16. categories(1 | 8) shares no bit with 2, 4 or 16.
    EXPECT_FALSE(isSegmentClear(world, Vector2(0, 0), Vector2(400, 0), FixtureFilter(), nobody));
    EXPECT_TRUE(isSegmentClear(world, Vector2(0, 64), Vector2(400, 64), FixtureFilter(), nobody));
    EXPECT_TRUE(isSegmentClear(world, Vector2(0, 0), Vector2(400, 0), categories(1 | 8), nobody));
    EXPECT_TRUE(isSegmentClear(world, Vector2(100, 0), Vector2(100, 0), FixtureFilter(), nobody));
    BodySet all;
    all.addBody(wall);
    all.addBody(prop);
    // A body can join the set by its b2Body as well as by its shared pointer; with all three
    // listed, nothing is left to block.
    all.addB2Body(trigger->getB2Body());
    EXPECT_TRUE(isSegmentClear(world, Vector2(0, 0), Vector2(400, 0), FixtureFilter(), all));
}

TEST_F(PhysicsQueries, TheFirstHitIsTheNearestAcceptedOne) {
    BodyFirstHitCallback callback;
    // Cast from 400 toward 0, the first face met is the trigger's right side at x = 316, whose
    // normal points along +x back at the ray.
    world.rayCast(Vector2(400, 0), Vector2(0, 0), &callback);
    const RayCastHit& hit = callback.getHit();
    ASSERT_TRUE(hit.hasHit());
    EXPECT_EQ(trigger, hit.getBody().lock());
    EXPECT_NEAR(316.0, hit.getPoint().x(), 1.0);
    EXPECT_NEAR(1.0, hit.getNormal().x(), 1e-5);

    callback.reset();
    EXPECT_FALSE(callback.getHit().hasHit());
    EXPECT_EQ(nullptr, callback.getHit().getFixture());
    FixtureFilter solids;
    solids.setIgnoreSensors(true);
    callback.setFilter(solids);
    world.rayCast(Vector2(400, 0), Vector2(0, 0), &callback);
    EXPECT_EQ(prop, callback.getHit().getBody().lock());

    BodySet ignoreProp;
    ignoreProp.addBody(prop);
    // The filter survives this reset: were it cleared, the cast would stop on the trigger again
    // rather than reach the wall. The fraction is the distance travelled over the ray's length:
    // (400 - 116) / 400 = 0.71.
    callback.reset();
    callback.setIgnoredBodies(ignoreProp);
    world.rayCast(Vector2(400, 0), Vector2(0, 0), &callback);
    EXPECT_EQ(wall, callback.getHit().getBody().lock());
    EXPECT_NEAR(116.0, callback.getHit().getPoint().x(), 1.0);
    EXPECT_NEAR((400.0 - 116.0) / 400.0, callback.getHit().getFraction(), 0.01);
}

// The callback keeps the found body only through a weak reference, so once the test drops its
// shared pointer, hasHit turns false.
TEST_F(PhysicsQueries, AFoundBodyThatDiesIsNoHit) {
    BodyAnyCallback callback;
    world.queryAABB(AlignedBox2D(Vector2(90, -10), Vector2(110, 10)), &callback);
    ASSERT_TRUE(callback.hasHit());
    EXPECT_EQ(wall, callback.getBody().lock());
    wall.reset();
    EXPECT_FALSE(callback.hasHit());
}

TEST_F(PhysicsQueries, TheAppendCallbackCollectsEveryAcceptedFixture) {
    Project::Container::Vector<b2Fixture*> found;
    BodyFixtureAppendCallback callback(found);
    FixtureFilter notWalls;
    // 0xFFFF & ~2 has every bit but 2, so the prop (4) and the trigger (16) pass and the wall does
    // not. The append callback adds each passing fixture to found, which is cleared between the
    // two queries.
    notWalls.setCategoryBits(0xFFFF & ~2);
    callback.setFilter(notWalls);
    world.queryAABB(AlignedBox2D(Vector2(0, -64), Vector2(400, 64)), &callback);
    EXPECT_EQ(2u, found.size());
    found.clear();
    world.rayCast(Vector2(0, 0), Vector2(400, 0), &callback);
    EXPECT_EQ(2u, found.size());
}

TEST(PhysicsQueriesOnChains, AChainIsHitFromEitherSide) {
    PhysicsWorld world;
    std::vector<Vector2> ledge = {{-64, 0}, {64, 0}};
    std::shared_ptr<PhysicsBody> wall =
        makeBody(world, b2_staticBody, Vector2(0, 0), LineStrip2D(pointsOf(ledge), false), 0.0f);
    BodySet nobody;
    EXPECT_FALSE(isSegmentClear(world, Vector2(0, 64), Vector2(0, -64), FixtureFilter(), nobody));
    EXPECT_FALSE(isSegmentClear(world, Vector2(0, -64), Vector2(0, 64), FixtureFilter(), nobody));
    BodyFirstHitCallback callback;
    world.rayCast(Vector2(0, -64), Vector2(0, 64), &callback);
    // Cast upward from below, the hit normal is -y, facing the ray.
    EXPECT_NEAR(-1.0, callback.getHit().getNormal().y(), 1e-5);
}

}  // namespace
