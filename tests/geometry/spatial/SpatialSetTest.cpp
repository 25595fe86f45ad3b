/*
 * Tests a set that holds weak references to 2D shapes. It covers adding and removing, change
 * notices that a shape sends only to the set holding it, queries by spatial relation with optional
 * filters, walks in address order, removal by query, nearest-point search and first hit along a
 * ray. Small test classes count notices, collect the objects visited, or accept or refuse objects,
 * and are passed to the set's query, forEach, removeWhere, nearest and firstHit calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "SpatialTestShapes.h"
#include "foundation/container/List.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Ray2D.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialObjectNearest.h"
#include "geometry/spatial/SpatialObjectRayFirstHit.h"
#include "geometry/spatial/SpatialSet.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"

using namespace Project::Spatial;
using Project::Math::Ray2D;
using SpatialTest::Vector2;

namespace {

// The tests own the shapes through shared_ptr while the set holds weak references, so a test can
// end a shape's life while it is still a member.
typedef std::shared_ptr<SpatialObject2D> Shape;
typedef std::weak_ptr<SpatialObject2D> Reference;

// A set that counts the change notifications it hears.
class CountingSet : public SpatialSet {
public:
    // Counts the set's notice hooks, so tests can check that each translate sends exactly one
    // notice of each kind, and only to the set that holds the shape.
    void objectWillChange(SpatialObject2D*) override { ++willChange; }
    void objectChanged(const Reference&) override { ++changed; }
    int willChange = 0;
    int changed = 0;
};

class CollectOperator : public SpatialOperator {
public:
    // Records the locked pointer in the order the set hands objects over; an expired reference is
    // recorded as null.
    void applyWeak(const Reference& object) override { seen.push_back(object.lock().get()); }
    std::vector<const SpatialObject2D*> seen;
};

class RejectAll : public SpatialFilter {
public:
    bool accepts(const Reference&) override {
        // Counted so a test can check that the filter was really asked.
        ++asked;
        return false;
    }
    int asked = 0;
};

// Takes only the shapes named when it is made.
class AcceptOnly : public SpatialFilter {
public:
    explicit AcceptOnly(std::set<const SpatialObject2D*> accepted) : accepted(accepted) {}
    // Matches by raw address, so only the exact objects named at construction pass.
    bool accepts(const Reference& object) override { return accepted.count(object.lock().get()) != 0; }
    std::set<const SpatialObject2D*> accepted;
};

Shape box(double x0, double y0, double x1, double y1) {
    return std::make_shared<AlignedBox2D>(Vector2(x0, y0), Vector2(x1, y1));
}

// Runs a query with an optional filter and returns the objects in the order the set offered them.
std::vector<const SpatialObject2D*> queried(const SpatialSet& set, const SpatialObject2D& q, SpatialRelation relation,
                                            SpatialFilter* filter = nullptr) {
    CollectOperator collect;
    set.query(q, relation, collect, filter);
    return collect.seen;
}

TEST(SpatialSet, MembershipAndRegistration) {
    Shape shape = box(0, 0, 1, 1);
    CountingSet set;
    // A second add of the same shape fails, as does an empty reference. After one translate there
    // is one notice of each kind, so the shape was registered once.
    EXPECT_TRUE(set.add(shape));
    EXPECT_FALSE(set.add(shape));  // an entry is never overwritten
    EXPECT_FALSE(set.add(Reference()));
    EXPECT_EQ(set.size(), 1u);
    shape->translate(Vector2(1, 0));
    EXPECT_EQ(set.willChange, 1);  // registered once
    EXPECT_EQ(set.changed, 1);

    CountingSet stranger;
    // Removing through a set that never held the shape fails and leaves the real set's
    // registration in place.
    EXPECT_FALSE(stranger.remove(shape.get()));
    shape->translate(Vector2(1, 0));
    EXPECT_EQ(set.willChange, 2);  // the holder is still told

    EXPECT_TRUE(set.remove(shape.get()));
    EXPECT_FALSE(set.remove(shape.get()));
    EXPECT_FALSE(set.contains(shape.get()));
    shape->translate(Vector2(1, 0));
    EXPECT_EQ(set.willChange, 2);
}

TEST(SpatialSet, ClearAndDestructionLeaveTheShapes) {
    Shape a = box(0, 0, 1, 1);
    Shape b = std::make_shared<Circle>(Vector2(5, 5), 1);
    CountingSet set;
    set.add(a);
    set.add(b);
    // clear unregisters every shape, so later moves send no notices to the set.
    set.clear();
    EXPECT_TRUE(set.isEmpty());
    a->translate(Vector2(1, 1));
    b->translate(Vector2(1, 1));
    EXPECT_EQ(set.willChange, 0);

    {
        SpatialSet shortLived;
        shortLived.add(a);
        SpatialSet nonTracking;
        nonTracking.stopTracking();
        nonTracking.add(a);
        EXPECT_FALSE(nonTracking.isTracking());
    }
    // Neither dead set is told (the sanitizer would see a dangling one).
    a->translate(Vector2(1, 1));

    // A shape that dies leaves the set.
    set.add(a);
    set.add(b);
    b.reset();
    EXPECT_EQ(set.size(), 1u);
}

TEST(SpatialSet, RelationCodes) {
    SpatialSet set;
    Shape inside = box(1, 1, 2, 2);
    Shape around = box(-10, -10, 10, 10);
    Shape crossing = std::make_shared<LineSegment2D>(Vector2(-1, 2), Vector2(5, 2));
    Shape touching = box(4, 0, 5, 1);     // shares the query's right edge
    Shape centreOnly = std::make_shared<Circle>(Vector2(3.5, 3.5), 2);
    Shape far = std::make_shared<Vertex2D>(Vector2(50, 50));
    for (const Shape& s : {inside, around, crossing, touching, centreOnly, far}) set.add(s);
    // The query box is (0,0)-(4,4). "inside" lies within it; "around" contains it; the segment
    // along y=2 crosses it with its centre (2,2) inside. The touching box shares the edge x=4 but
    // its centre (4.5,0.5) lies outside. The circle's centre (3.5,3.5) is inside, though the
    // circle reaches past the box. The vertex at (50,50) matches only Any. "around" is centred at
    // (0,0), a corner of the query, and still counts as a contained centre.
    AlignedBox2D query(Vector2(0, 0), Vector2(4, 4));

    auto sorted = [](std::vector<const SpatialObject2D*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    auto expect = [&](SpatialRelation relation, std::vector<const SpatialObject2D*> expected) {
        EXPECT_EQ(sorted(queried(set, query, relation)), sorted(expected)) << "relation " << relation;
        // queryAny must agree with whether the full query found anything.
        EXPECT_EQ(set.queryAny(query, relation), !expected.empty()) << "relation " << relation;
    };
    expect(QueryContainsObject, {inside.get()});
    expect(ObjectContainsQuery, {around.get()});
    expect(Intersects, {inside.get(), around.get(), crossing.get(), touching.get(), centreOnly.get()});
    expect(BoundsOverlap, {inside.get(), around.get(), crossing.get(), touching.get(), centreOnly.get()});
    expect(QueryContainsCenter, {inside.get(), around.get(), crossing.get(), centreOnly.get()});
    expect(Any, {inside.get(), around.get(), crossing.get(), touching.get(), centreOnly.get(), far.get()});
    // Relation values outside the known codes, here 6 and -1, match nothing.
    expect(static_cast<SpatialRelation>(6), {});
    expect(static_cast<SpatialRelation>(-1), {});

    // Filters are asked first and narrow every relation.
    RejectAll reject;
    EXPECT_FALSE(set.queryAny(query, Any, &reject));
    EXPECT_TRUE(queried(set, query, Intersects, &reject).empty());
    EXPECT_GT(reject.asked, 0);
    // The far vertex passes the filter and matches Any but not Intersects, so the filter and the
    // relation must both accept an object.
    AcceptOnly onlyFar({far.get()});
    EXPECT_TRUE(set.queryAny(query, Any, &onlyFar));
    EXPECT_FALSE(set.queryAny(query, Intersects, &onlyFar));
    EXPECT_EQ(queried(set, query, Any, &onlyFar), std::vector<const SpatialObject2D*>{far.get()});

    SpatialSet empty;
    EXPECT_FALSE(empty.queryAny(query, Any));
    EXPECT_TRUE(queried(empty, query, Intersects).empty());
}

TEST(SpatialSet, WalksGoByAddress) {
    std::vector<Shape> shapes;
    SpatialSet set;
    for (int i = 0; i < 8; ++i) {
        shapes.push_back(std::make_shared<Circle>(Vector2(i, 0), 1));
        set.add(shapes.back());
    }
    CollectOperator collect;
    set.forEach(collect);
    ASSERT_EQ(collect.seen.size(), 8u);
    // forEach visits members in increasing address order, checked with is_sorted on the raw
    // pointers.
    EXPECT_TRUE(std::is_sorted(collect.seen.begin(), collect.seen.end()));

    Project::Container::Vector<Reference> all;
    set.appendAllObjects(&all);
    EXPECT_EQ(all.size(), 8u);

    // addAll skips expired references.
    Project::Container::List<Reference> references;
    // The empty reference in the middle is skipped, so only two of the three entries are added.
    references.add(shapes[0]);
    references.add(Reference());
    references.add(shapes[1]);
    SpatialSet other;
    other.addAll(references.getIterator());
    EXPECT_EQ(other.size(), 2u);
}

TEST(SpatialSet, RemoveWhereCountsAndUnregisters) {
    CountingSet set;
    Shape a = box(0, 0, 1, 1);
    Shape b = box(2, 0, 3, 1);
    Shape c = box(10, 0, 11, 1);
    for (const Shape& s : {a, b, c}) set.add(s);
    AcceptOnly notB({a.get(), c.get()});

    // The box (-1,-1)-(4,2) intersects a and b, but the filter refuses b, so only a is removed,
    // the count is 1, and a stops sending notices.
    EXPECT_EQ(set.removeWhere(AlignedBox2D(Vector2(-1, -1), Vector2(4, 2)), Intersects, &notB), 1u);
    EXPECT_FALSE(set.contains(a.get()));
    EXPECT_TRUE(set.contains(b.get()));
    a->translate(Vector2(1, 0));
    EXPECT_EQ(set.willChange, 0);
    // Any removes b and c wherever they lie and returns 2; the set is then empty, so a third call
    // returns 0.
    EXPECT_EQ(set.removeWhere(AlignedBox2D(Vector2(-1, -1), Vector2(4, 2)), Any), 2u);
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(set.removeWhere(AlignedBox2D(Vector2(-1, -1), Vector2(4, 2)), Any), 0u);
}

TEST(SpatialSet, NearestKeepsTheFirstOfEqualsAndSeesInside) {
    SpatialSet set;
    Shape left = std::make_shared<Circle>(Vector2(-3, 0), 1);
    Shape right = std::make_shared<Circle>(Vector2(3, 0), 1);
    set.add(left);
    set.add(right);

    // From (0,0), both circles are 3 from their centre minus radius 1, so 2 away. In a tie, the
    // one at the lower address wins, and both circles are visited.
    SpatialObjectNearest tie = set.nearest(Vector2(0, 0));
    ASSERT_TRUE(tie.hasResult());
    EXPECT_EQ(tie.getDistance(), 2.0);
    EXPECT_EQ(tie.getObject().lock().get(), std::min(left.get(), right.get()));
    EXPECT_EQ(tie.getVisitCount(), 2);

    // A point inside a circle is at distance 0, and the nearest point is the point itself.
    SpatialObjectNearest in = set.nearest(Vector2(3.5, 0));
    EXPECT_EQ(in.getDistance(), 0.0);
    EXPECT_EQ(in.getBestPoint(), Vector2(3.5, 0));
    EXPECT_EQ(in.getObject().lock(), right);

    SpatialObjectNearest outside = set.nearest(Vector2(-3, 4));
    // From (-3,4), the left centre is 4 away, so the nearest point on the circle is (-3,1).
    EXPECT_EQ(outside.getBestPoint(), Vector2(-3, 1));
    EXPECT_EQ(outside.getObject().lock(), left);

    RejectAll reject;
    EXPECT_FALSE(set.nearest(Vector2(0, 0), &reject).hasResult());
    EXPECT_FALSE(SpatialSet().nearest(Vector2(0, 0)).hasResult());
}

TEST(SpatialSet, FirstHitWinsAndShortensTheRay) {
    SpatialSet set;
    Shape near = box(2, -1, 3, 1);
    Shape middle = std::make_shared<Circle>(Vector2(6, 0), 1);
    Shape far = std::make_shared<LineSegment2D>(Vector2(9, -1), Vector2(9, 1));
    Shape aside = box(2, 5, 3, 6);
    // The shapes are added far-first, so insertion order cannot decide the result. Along +x from
    // the origin, the box is hit at t=2 on its left face, the circle at t=6-1=5 and the segment at
    // t=9; the box at y 5..6 is missed.
    for (const Shape& s : {far, aside, middle, near}) set.add(s);

    SpatialObjectRayFirstHit first = set.firstHit(Ray2D(Vector2(0, 0), Vector2(1, 0)));
    ASSERT_TRUE(first.getHit().hit);
    EXPECT_EQ(first.getHit().t, 2.0);
    EXPECT_EQ(first.getHit().normal, Vector2(-1, 0));
    EXPECT_EQ(first.getObject().lock(), near);
    EXPECT_EQ(first.getConstObject().lock().get(), near.get());
    // After the hit, the ray's max is cut to the hit's t. All four shapes count as visits,
    // including the one the ray misses.
    EXPECT_TRUE(first.getRay().hasMax());
    EXPECT_EQ(first.getRay().getMax(), 2.0);
    EXPECT_EQ(first.getVisitCount(), 4);

    // A ray already shorter than every shape hits nothing.
    Ray2D shortRay(Vector2(0, 0), Vector2(1, 0));
    // A max of 1.5 lies before the nearest hit at t=2, so nothing is hit and the max is unchanged.
    shortRay.setHasMax(true);
    shortRay.setMax(1.5);
    SpatialObjectRayFirstHit none = set.firstHit(shortRay);
    EXPECT_FALSE(none.getHit().hit);
    EXPECT_TRUE(none.getObject().expired());
    EXPECT_EQ(none.getRay().getMax(), 1.5);

    // Without the nearest shape the circle is next.
    AcceptOnly notNear({middle.get(), far.get(), aside.get()});
    // With the box refused, the circle at t=5 is the first hit.
    EXPECT_EQ(set.firstHit(Ray2D(Vector2(0, 0), Vector2(1, 0)), &notNear).getHit().t, 5.0);

    // Offered as const, only the const reference is kept.
    SpatialObjectRayFirstHit constHit(Ray2D(Vector2(0, 0), Vector2(1, 0)));
    // Offered through applyConst, the hit sets only the const reference, so the non-const
    // reference stays expired.
    std::shared_ptr<const SpatialObject2D> constNear = near;
    constHit.applyConst(constNear);
    EXPECT_TRUE(constHit.getHit().hit);
    EXPECT_TRUE(constHit.getObject().expired());
    EXPECT_EQ(constHit.getConstObject().lock(), constNear);
}

}  // namespace
