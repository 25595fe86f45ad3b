#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "foundation/math/Ray2D.h"
#include "foundation/misc/WeakOperator.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/BSPTree1D.h"
#include "geometry/spatial/LineSegment2D.h"

using namespace Project::Spatial;
using Project::Math::Ray2D;
using Project::Math::Vector2;

namespace {

typedef std::shared_ptr<AlignedBox2D> Box;

// A unit-wide box at x, anywhere in y.
Box boxAt(double x, double y = 0) {
    return std::make_shared<AlignedBox2D>(Vector2(x - 0.5, y - 0.5), Vector2(x + 0.5, y + 0.5));
}

class Collect : public Project::Misc::WeakOperator<SpatialObject2D> {
public:
    void applyWeak(const std::weak_ptr<SpatialObject2D>& object) override { found.insert(object.lock().get()); }
    std::set<const SpatialObject2D*> found;
};

std::set<const SpatialObject2D*> query(const BSPTree1D& tree, const SpatialObject2D& shape, SpatialRelation relation) {
    Collect collect;
    tree.query(shape, relation, collect);
    return collect.found;
}

// Eight boxes along x in [0, 100]: four below 50, four above.
std::vector<Box> fillSplit(BSPTree1D& tree) {
    std::vector<Box> shapes;
    for (int i = 0; i < 8; ++i) {
        shapes.push_back(boxAt(10 + 10 * i + (i < 4 ? 0 : 5)));
        tree.add(shapes.back());
    }
    return shapes;
}

TEST(BSPTree1D, SplitsAtTheEighthShapeAndFilesByExtent) {
    BSPTree1D tree(0, 100, 0, 8, 0.01);  // either order
    EXPECT_EQ(tree.getLow(), 0);
    EXPECT_EQ(tree.getHigh(), 100);
    std::vector<Box> shapes;
    for (int i = 0; i < 7; ++i) {
        shapes.push_back(boxAt(5 + 5 * i));
        tree.add(shapes.back());
    }
    EXPECT_TRUE(tree.isLeaf());
    auto across = std::make_shared<AlignedBox2D>(Vector2(45, 0), Vector2(55, 1));
    tree.add(across);
    ASSERT_FALSE(tree.isLeaf());
    EXPECT_EQ(tree.getOwnCount(), 1u);
    EXPECT_EQ(tree.getChild(0)->size(), 7u);
    EXPECT_EQ(tree.getChild(0)->getHigh(), 50);
    EXPECT_EQ(tree.size(), 8u);
    EXPECT_FALSE(tree.add(across));

    // Only x counts: a box far up in y is filed by its x extent.
    Box high = boxAt(80, 1000);
    tree.add(high);
    EXPECT_EQ(tree.getChild(1)->size(), 1u);
}

TEST(BSPTree1D, QueriesReachOnlyTheIntervalsTheyOverlap) {
    BSPTree1D tree(0, 0, 100, 8, 0.01);
    std::vector<Box> shapes = fillSplit(tree);
    auto probe = std::make_shared<LineSegment2D>(Vector2(9, 0), Vector2(21, 0));
    EXPECT_EQ(query(tree, *probe, Intersects),
              (std::set<const SpatialObject2D*>{shapes[0].get(), shapes[1].get()}));
    EXPECT_TRUE(tree.queryAny(*probe, Intersects));
    EXPECT_FALSE(tree.queryAny(*boxAt(50), Intersects));
    // "Any" yields the shapes of the reached half only.
    EXPECT_EQ(query(tree, *boxAt(20), Any).size(), 4u);
    // A shape outside the interval lives in the root and is always reached.
    Box outside = boxAt(-20);
    tree.add(outside);
    EXPECT_EQ(query(tree, *boxAt(20), Any).count(outside.get()), 1u);
    EXPECT_EQ(tree.nearest(Vector2(-30, 0)).getObject().lock(), outside);
}

TEST(BSPTree1D, RaysAndNearestSkipFarHalves) {
    BSPTree1D tree(0, 0, 100, 8, 0.01);
    std::vector<Box> shapes = fillSplit(tree);
    Ray2D ray(Vector2(0, 0), Vector2(1, 0));
    ray.setHasMin(true);
    ray.setMin(0);
    ray.setHasMax(true);
    ray.setMax(30);
    SpatialObjectRayFirstHit hit = tree.firstHit(ray);
    ASSERT_TRUE(hit.getHit().hit);
    EXPECT_EQ(hit.getHit().t, 9.5);
    // Neither the upper half nor the box beyond the ray's end is offered.
    EXPECT_LE(hit.getVisitCount(), 3);

    SpatialObjectNearest nearest = tree.nearest(Vector2(12, 3));
    EXPECT_EQ(nearest.getObject().lock(), shapes[0]);
    EXPECT_EQ(nearest.getBestPoint(), Vector2(10.5, 0.5));
    EXPECT_LT(nearest.getVisitCount(), 8);
}

TEST(BSPTree1D, RemovalsMergeAndMovesStayFiled) {
    BSPTree1D tree(0, 0, 100, 8, 0.01);
    std::vector<Box> shapes = fillSplit(tree);
    tree.remove(shapes[0].get());
    tree.remove(shapes[1].get());
    tree.remove(shapes[4].get());
    tree.remove(shapes[5].get());
    ASSERT_FALSE(tree.isLeaf());
    ASSERT_EQ(tree.size(), 4u);

    // Taking the shape out for its move merges the root into a leaf; it must
    // be filed again all the same.
    shapes[2]->translate(Vector2(40, 0));
    EXPECT_TRUE(tree.isLeaf());
    EXPECT_EQ(tree.size(), 4u);
    EXPECT_EQ(query(tree, *boxAt(70), Intersects).count(shapes[2].get()), 1u);
    EXPECT_TRUE(tree.remove(shapes[2].get()));
}

TEST(BSPTree1D, NewRangeFilesEveryShapeAgain) {
    BSPTree1D empty(1, 5, 5, 8, 0.01);
    std::vector<Box> points;
    for (int i = 0; i < 10; ++i) {
        points.push_back(boxAt(0, i));
        empty.add(points.back());
    }
    EXPECT_TRUE(empty.isLeaf());  // an empty interval never splits
    empty.setRange(0, 20);
    empty.add(boxAt(0, 3));
    EXPECT_FALSE(empty.isLeaf());  // but may once it has a length

    BSPTree1D tree(0, 0, 100, 8, 0.01);
    std::vector<Box> shapes = fillSplit(tree);
    tree.setRange(-200, 200);
    EXPECT_EQ(tree.size(), 8u);
    for (const Box& shape : shapes) {
        EXPECT_EQ(query(tree, *shape, Intersects).count(shape.get()), 1u);
        shape->translate(Vector2(-150, 0));
        EXPECT_TRUE(tree.contains(shape.get()));
    }
}

}  // namespace
