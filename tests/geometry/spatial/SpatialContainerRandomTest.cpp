/*
 * Drives one container of each listed kind through six hundred random steps that add, move,
 * mirror, remove, drop, bulk-remove and re-add shapes, and after every step compares query,
 * queryAny, nearest and firstHit with a brute-force answer over the Model. The Model's held map
 * owns every shape the container should have, keyed by address, and its marked set is what the
 * MarkedOnly filter accepts. ShapeMaker draws all shapes, moves, points and rays from one seeded
 * generator. The run stops at the first failing step, and its end checks membership, clearing and
 * destroying the container while shapes live on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/container/Vector.h"
#include "foundation/math/RandomGenerator.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/math/Ray2D.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/BSPTree1D.h"
#include "geometry/spatial/BSPTree2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialRelation.h"
#include "geometry/spatial/SpatialSet.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"

// Inserts, moves and removes shapes of every kind in a container and checks
// every query against a brute-force answer over the shapes it should hold.
// The body is written against SpatialContainer2D only: each container type
// joins through a factory in ContainerFactories below.

using namespace Project::Spatial;
using Project::Math::RandomGenerator;
using Project::Math::Ray2D;
using Project::Math::RayHit2D;
using Project::Math::Vector2;

namespace {

// Shared ownership lets the Model keep each shape alive while visitors and filters receive weak
// references; a shape is destroyed when its last shared pointer goes.
typedef std::shared_ptr<SpatialObject2D> Shape;
typedef std::weak_ptr<SpatialObject2D> Reference;

// Shapes are placed in this square; shapes moved out of it stay in play (a
// container must still find a shape outside the region it was built for).
const double worldHalfSize = 50.0;

// --- Containers under test: each factory makes an empty container for the
// world square [-worldHalfSize, worldHalfSize]^2. ---

struct SpatialSetFactory {
    static std::unique_ptr<SpatialContainer2D> make() { return std::unique_ptr<SpatialContainer2D>(new SpatialSet()); }
};

// The trees as the collision space builds them, and a crowded 2-D tree that
// splits, merges and switches its straddling shapes into line trees often.
struct BSPTree2DFactory {
    static std::unique_ptr<SpatialContainer2D> make() {
        AlignedBox2D world(Vector2(-worldHalfSize, -worldHalfSize), Vector2(worldHalfSize, worldHalfSize));
        return std::unique_ptr<SpatialContainer2D>(new BSPTree2D(world, 8, 0.01, 8));
    }
};

struct CrowdedBSPTree2DFactory {
    static std::unique_ptr<SpatialContainer2D> make() {
        AlignedBox2D world(Vector2(-worldHalfSize, -worldHalfSize), Vector2(worldHalfSize, worldHalfSize));
        return std::unique_ptr<SpatialContainer2D>(new BSPTree2D(world, 3, 0.5, 2));
    }
};

struct BSPTree1DXFactory {
    static std::unique_ptr<SpatialContainer2D> make() {
        return std::unique_ptr<SpatialContainer2D>(new BSPTree1D(0, -worldHalfSize, worldHalfSize, 8, 0.01));
    }
};

struct BSPTree1DYFactory {
    static std::unique_ptr<SpatialContainer2D> make() {
        return std::unique_ptr<SpatialContainer2D>(new BSPTree1D(1, worldHalfSize, -worldHalfSize, 3, 0.5));
    }
};

// Each factory in this list runs the whole typed test once with its own container.
typedef ::testing::Types<SpatialSetFactory, BSPTree2DFactory, CrowdedBSPTree2DFactory, BSPTree1DXFactory,
                         BSPTree1DYFactory>
    ContainerFactories;

// --- Random shapes ---

class ShapeMaker {
public:
    // A fixed seed gives the same sequence of shapes, moves and queries on every run and for every
    // container, since no draw depends on what the container answers.
    explicit ShapeMaker(std::uint32_t seed) : random(seed) {}

    double uniform(double a, double b) { return Project::Math::randomDouble(random, a, b); }
    // Yields 0 up to but not including count, as the callers rely on: pick(9) chooses one of nine
    // cases, pick(size) an index into held, pick(Any) only the exact relations.
    int pick(int count) { return Project::Math::randomInt(random, 0, count); }
    bool coin() { return pick(2) == 0; }
    Vector2 point(double half) { return Vector2(uniform(-half, half), uniform(-half, half)); }
    Vector2 unit() {
        double a = uniform(0, 2 * M_PI);
        return Vector2(std::cos(a), std::sin(a));
    }

    // Any kind but the inheritor (a proxy that no container holds) and the
    // curve (a strip to every container).
    Shape make(double maxSize) {
        // The centre lies anywhere in the world square and size between 0.2 and maxSize; with size
        // 4 the circle gets radius 2 and polygon corners lie 2 from c.
        Vector2 c = point(worldHalfSize);
        double size = uniform(0.2, maxSize);
        switch (pick(9)) {
            case 0:
                return Shape(new Vertex2D(c));
            case 1:
                return Shape(new LineSegment2D(c, c + unit() * size));
            case 2:
                return Shape(new Circle(c, size / 2));
            case 3:
                // The box grows up and to the right from c by up to size on each axis.
                return Shape(new AlignedBox2D(c, c + Vector2(uniform(0, size), uniform(0, size))));
            case 4:
                return Shape(new OrientedBox2D(uniform(0.1, size), uniform(0.1, size), c, unit()));
            case 5:
                return Shape(new Triangle2D(c, c + unit() * size, c + unit() * size));
            case 6: {
                // A regular polygon, counter-clockwise.
                int sides = 3 + pick(4);
                // A random turn places the first corner; the rest follow at equal steps of
                // 2π/sides at radius size / 2, and sides runs from 3 to 6.
                double turn = uniform(0, 2 * M_PI);
                Project::Container::Vector<Vector2> points;
                for (int k = 0; k < sides; ++k) {
                    double a = turn + 2 * M_PI * k / sides;
                    points.pushBack(c + Vector2(std::cos(a), std::sin(a)) * (size / 2));
                }
                return Shape(new ConvexPolygon2D(points.getIterator()));
            }
            case 7: {
                Project::Container::Vector<Vector2> points;
                // Three points within size / 2 of c on each axis; the coin sets the strip's flag.
                for (int k = 0; k < 3; ++k) points.pushBack(c + point(size / 2));
                return Shape(new LineStrip2D(points.getIterator(), coin()));
            }
            default: {
                CompositeObject2D* composite = new CompositeObject2D();
                composite->addMember(Circle(c, size / 4));
                // Both box corners are drawn independently, so they need not come in
                // lower-then-upper order.
                composite->addMember(AlignedBox2D(c + point(size / 2), c + point(size / 2)));
                return Shape(composite);
            }
        }
    }

    // Origins reach up to 10 beyond the world square and directions have length 0.5 to 3; one ray
    // in four gets a minimum in [0, 5] and one in three a maximum in [5, 60].
    Ray2D ray() {
        Ray2D result(point(worldHalfSize + 10), unit() * uniform(0.5, 3));
        if (pick(4) == 0) {
            result.setHasMin(true);
            result.setMin(uniform(0, 5));
        }
        if (pick(3) == 0) {
            result.setHasMax(true);
            result.setMax(uniform(5, 60));
        }
        return result;
    }

private:
    RandomGenerator random;
};

// --- Visitors and the filter ---

class Collect : public SpatialOperator {
public:
    // Records each visited shape's address, repeats included, so checkQuery can spot a shape
    // reported twice.
    void applyWeak(const Reference& object) override { seen.push_back(object.lock().get()); }
    std::vector<const SpatialObject2D*> seen;
};

// Takes the shapes marked when they were made.
class MarkedOnly : public SpatialFilter {
public:
    explicit MarkedOnly(const std::set<const SpatialObject2D*>* marked) : marked(marked) {}
    // Matches by address against the Model's own marked set through a pointer, so marks changed
    // after the filter was made still count.
    bool accepts(const Reference& object) override { return marked->count(object.lock().get()) != 0; }

private:
    const std::set<const SpatialObject2D*>* marked;
};

// --- The model: the shapes the container should hold ---

class Model {
public:
    // Every shape the container should hold, keyed by address; these shared pointers keep the
    // shapes alive.
    std::map<const SpatialObject2D*, Shape> held;
    // Addresses the filter accepts; about half the shapes are marked when made.
    std::set<const SpatialObject2D*> marked;

    bool passes(const SpatialObject2D* shape, bool filtered) const { return !filtered || marked.count(shape) != 0; }

    // Tests each held shape that passes the filter, with the held shape first and the query
    // second, the same argument order expectRelations uses in the relation test.
    std::set<const SpatialObject2D*> matching(const SpatialObject2D& query, SpatialRelation relation, bool filtered) const {
        std::set<const SpatialObject2D*> result;
        for (const auto& entry : held) {
            if (passes(entry.first, filtered) && spatialRelationHolds(*entry.second, query, relation)) {
                result.insert(entry.first);
            }
        }
        return result;
    }
};

std::string describe(const SpatialObject2D& query, SpatialRelation relation, bool filtered) {
    return "query kind " + std::to_string(query.getType()) + ", relation " + std::to_string(relation) +
           (filtered ? ", filtered" : "");
}

void checkQuery(const SpatialContainer2D& container, const Model& model, const SpatialObject2D& query, SpatialRelation relation,
                bool filtered) {
    MarkedOnly filter(&model.marked);
    SpatialFilter* f = filtered ? &filter : nullptr;
    const std::string what = describe(query, relation, filtered);

    Collect collect;
    container.query(query, relation, collect, f);
    // If the set comes out smaller than the visited list, some shape was visited more than once.
    std::set<const SpatialObject2D*> found(collect.seen.begin(), collect.seen.end());
    ASSERT_EQ(found.size(), collect.seen.size()) << what << ": a shape reported twice";
    bool any = container.queryAny(query, relation, f);

    if (relation == Any) {
        // A pruning container yields the shapes of the cells the query shape
        // reaches: at least every shape it meets, at most every shape.
        std::set<const SpatialObject2D*> meeting = model.matching(query, Intersects, filtered);
        std::set<const SpatialObject2D*> all = model.matching(query, Any, filtered);
        for (const SpatialObject2D* shape : meeting) EXPECT_EQ(found.count(shape), 1u) << what;
        for (const SpatialObject2D* shape : found) EXPECT_EQ(all.count(shape), 1u) << what;
        if (!meeting.empty()) {
            EXPECT_TRUE(any) << what;
        }
        if (all.empty()) {
            EXPECT_FALSE(any) << what;
        }
        return;
    }
    // Exact relations must match the brute force set exactly, and queryAny must be true just when
    // that set is not empty.
    std::set<const SpatialObject2D*> expected = model.matching(query, relation, filtered);
    EXPECT_EQ(found, expected) << what;
    EXPECT_EQ(any, !expected.empty()) << what;
}

// The container's nearest must equal the smallest squared distance from point to a passing shape's
// closestPoint, compared exactly; on a tie any tied shape is accepted, as long as it is held,
// passes the filter and its best point is its own closestPoint.
void checkNearest(const SpatialContainer2D& container, const Model& model, const Vector2& point, bool filtered) {
    MarkedOnly filter(&model.marked);
    SpatialObjectNearest nearest = container.nearest(point, filtered ? &filter : nullptr);
    bool anyCandidate = false;
    double best = 0.0;
    for (const auto& entry : model.held) {
        if (!model.passes(entry.first, filtered)) continue;
        double d = point.distanceSquaredTo(entry.second->closestPoint(point));
        if (!anyCandidate || d < best) best = d;
        anyCandidate = true;
    }
    ASSERT_EQ(nearest.hasResult(), anyCandidate);
    if (!anyCandidate) return;
    EXPECT_EQ(nearest.getSquaredDistance(), best);
    Shape object = nearest.getObject().lock();
    ASSERT_TRUE(object);
    ASSERT_EQ(model.held.count(object.get()), 1u);
    EXPECT_TRUE(model.passes(object.get(), filtered));
    EXPECT_EQ(nearest.getBestPoint(), object->closestPoint(point));
    EXPECT_EQ(point.distanceSquaredTo(nearest.getBestPoint()), best);
}

void checkFirstHit(const SpatialContainer2D& container, const Model& model, const Ray2D& ray, bool filtered) {
    MarkedOnly filter(&model.marked);
    SpatialObjectRayFirstHit first = container.firstHit(ray, filtered ? &filter : nullptr);
    RayHit2D best;
    // The brute force first hit keeps each cast that isCloserThan the best so far.
    for (const auto& entry : model.held) {
        if (!model.passes(entry.first, filtered)) continue;
        RayHit2D hit = entry.second->castRay(ray);
        if (hit.isCloserThan(best)) best = hit;
    }
    ASSERT_EQ(first.getHit().hit, best.hit);
    if (!best.hit) {
        EXPECT_TRUE(first.getObject().expired());
        return;
    }
    EXPECT_EQ(first.getHit().t, best.t);
    Shape object = first.getObject().lock();
    ASSERT_TRUE(object);
    ASSERT_EQ(model.held.count(object.get()), 1u);
    // Among tied hits any held shape is accepted whose own cast gives the same t.
    EXPECT_EQ(object->castRay(ray).t, best.t);
    // The ray comes back shortened to the hit.
    EXPECT_TRUE(first.getRay().hasMax());
    EXPECT_EQ(first.getRay().getMax(), best.t);
}

void checkEverything(const SpatialContainer2D& container, const Model& model, ShapeMaker& maker) {
    ASSERT_EQ(container.size(), model.held.size());
    // Query shapes are small (size up to 8) or large (up to 40) at even odds; each relation gets
    // its own coin for filtering, and the nearest-point test may use a point up to 10 beyond the
    // world square.
    Shape query = maker.make(maker.coin() ? 8 : 40);
    for (int relation = 0; relation <= Any; ++relation) {
        checkQuery(container, model, *query, static_cast<SpatialRelation>(relation), maker.coin());
    }
    checkNearest(container, model, maker.point(worldHalfSize + 10), maker.coin());
    checkFirstHit(container, model, maker.ray(), maker.coin());
}

template <typename Factory>
class SpatialContainerRandomTest : public ::testing::Test {};

TYPED_TEST_SUITE(SpatialContainerRandomTest, ContainerFactories);

TYPED_TEST(SpatialContainerRandomTest, QueriesMatchBruteForceWhileShapesComeMoveAndGo) {
    ShapeMaker maker(20240611);
    Model model;
    std::vector<Shape> outside;  // shapes alive but held by no container
    std::unique_ptr<SpatialContainer2D> container = TypeParam::make();

    // Steps a random distance through the address-ordered map; only reached when held is not
    // empty, since the first branch takes every step where it is.
    auto randomHeld = [&]() -> Shape {
        auto it = model.held.begin();
        std::advance(it, maker.pick(static_cast<int>(model.held.size())));
        return it->second;
    };

    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // action runs 0 to 19: below 7 adds, 7 to 11 moves, 12 and 13 remove, 14 drops a shape, 15
        // bulk-removes, 16 re-adds; with 80 shapes held, action 3 skips the add and lands in the
        // move branch, and 17 to 19 change nothing before the checks.
        int action = maker.pick(20);
        if (model.held.empty() || (action < 7 && model.held.size() < 80)) {
            Shape shape = maker.make(maker.pick(8) == 0 ? 30 : 6);
            if (maker.coin()) model.marked.insert(shape.get());
            ASSERT_TRUE(container->add(shape));
            // A second add of the same shape must be refused.
            ASSERT_FALSE(container->add(shape));
            model.held[shape.get()] = shape;
        } else if (action < 12) {
            // Every change is bracketed by the shape itself; the container
            // must file it anew.
            Shape shape = randomHeld();
            // One move in four mirrors the shape; otherwise it shifts by up to 5 per axis, or one
            // time in five up to 70, far enough to leave the world square.
            if (maker.pick(4) == 0) {
                shape->mirrorX(maker.uniform(-worldHalfSize, worldHalfSize));
            } else {
                shape->translate(maker.point(maker.pick(5) == 0 ? 70 : 5));
            }
        } else if (action < 14) {
            Shape shape = randomHeld();
            ASSERT_TRUE(container->remove(shape.get()));
            // A second remove of the same shape must fail.
            ASSERT_FALSE(container->remove(shape.get()));
            model.held.erase(shape.get());
            outside.push_back(shape);
            shape->translate(Vector2(1, 1));  // no longer anyone's business
        } else if (action < 15) {
            // A shape that dies leaves the container by itself.
            Shape shape = randomHeld();
            // The mark goes too, since a later shape may be allocated at the same address and must
            // not inherit it.
            model.held.erase(shape.get());
            model.marked.erase(shape.get());
            // Only this local pointer is left, so the shape dies when the branch ends, before
            // checkEverything compares the container's size with the Model.
            ASSERT_EQ(shape.use_count(), 1);
        } else if (action < 16) {
            Shape query = maker.make(20);
            const SpatialRelation relation = static_cast<SpatialRelation>(maker.pick(Any));  // 0 to 4: exact relations
            bool filtered = maker.coin();
            MarkedOnly filter(&model.marked);
            std::set<const SpatialObject2D*> expected = model.matching(*query, relation, filtered);
            // removeWhere returns how many it removed, which must equal the brute-force match
            // count; the removed shapes go to outside so they can be added again later.
            EXPECT_EQ(container->removeWhere(*query, relation, filtered ? &filter : nullptr), expected.size());
            for (const SpatialObject2D* gone : expected) {
                EXPECT_FALSE(container->contains(gone));
                // The Model's shared pointer moves to outside, keeping the shape alive after it
                // leaves held.
                outside.push_back(model.held[gone]);
                model.held.erase(gone);
            }
        } else if (action < 17 && !outside.empty()) {
            // Shapes come back after being removed.
            Shape shape = outside.back();
            outside.pop_back();
            ASSERT_TRUE(container->add(shape));
            model.held[shape.get()] = shape;
        }
        checkEverything(*container, model, maker);
        // Stop at the first failing step so one mismatch does not cascade through the remaining
        // steps.
        if (::testing::Test::HasFailure()) return;
    }

    for (const auto& entry : model.held) EXPECT_TRUE(container->contains(entry.first));
    for (const Shape& shape : outside) EXPECT_FALSE(container->contains(shape.get()));
    container->clear();
    EXPECT_TRUE(container->isEmpty());
    // Cleared shapes no longer point at the container, which then goes.
    container.reset();
    // Each held shape is changed once more after the container is destroyed.
    for (auto& entry : model.held) entry.second->translate(Vector2(1, 0));
}

}  // namespace
