#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "foundation/math/Ray2D.h"
#include "foundation/misc/WeakOperator.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/BSPTree2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialSet.h"
#include "geometry/spatial/SubdivisionCurve2D.h"

using namespace Project::Spatial;
using Project::Math::Ray2D;
using Project::Math::Vector2;

namespace {

typedef std::shared_ptr<AlignedBox2D> Box;

Box makeBox(double minX, double minY, double maxX, double maxY) {
    return std::make_shared<AlignedBox2D>(Vector2(minX, minY), Vector2(maxX, maxY));
}

// A small box around a point.
Box boxAt(double x, double y) { return makeBox(x - 0.5, y - 0.5, x + 0.5, y + 0.5); }

// Collects what a query finds, by address.
class Collect : public Project::Misc::WeakOperator<SpatialObject2D> {
public:
    void applyWeak(const std::weak_ptr<SpatialObject2D>& object) override { found.insert(object.lock().get()); }
    std::set<const SpatialObject2D*> found;
};

std::set<const SpatialObject2D*> query(const SpatialContainer2D& container, const SpatialObject2D& shape,
                                       SpatialRelation relation) {
    Collect collect;
    container.query(shape, relation, collect);
    return collect.found;
}

// The standard tree of the game's collision space over [0,100]x[0,100].
BSPTree2D makeTree(int straddleLimit = 8, double minExtent = 0.01) {
    return BSPTree2D(AlignedBox2D(Vector2(0, 0), Vector2(100, 100)), 8, minExtent, straddleLimit);
}

TEST(BSPTree2D, TheEighthShapeSplitsALeaf) {
    BSPTree2D tree = makeTree();
    std::vector<Box> shapes;
    // Six in the lower half (y < 50), one across the middle.
    for (int i = 0; i < 6; ++i) shapes.push_back(boxAt(10 + 10 * i, 20));
    shapes.push_back(makeBox(40, 40, 60, 60));
    for (const Box& shape : shapes) ASSERT_TRUE(tree.add(shape));
    EXPECT_TRUE(tree.isLeaf());
    EXPECT_EQ(tree.getOwnCount(), 7u);

    shapes.push_back(boxAt(50, 80));
    ASSERT_TRUE(tree.add(shapes.back()));
    ASSERT_FALSE(tree.isLeaf());
    EXPECT_EQ(tree.getAxis(), 1);  // a square node splits along y
    EXPECT_EQ(tree.size(), 8u);
    EXPECT_EQ(tree.getOwnCount(), 1u);  // the one across y = 50
    EXPECT_EQ(tree.getChild(0)->size(), 6u);
    EXPECT_EQ(tree.getChild(1)->size(), 1u);
    EXPECT_EQ(tree.getChild(0)->getBounds().getMaxY(), 50);
    EXPECT_EQ(tree.getChild(1)->getBounds().getMinY(), 50);
    // The lower half is wider than tall: it would halve x next.
    EXPECT_EQ(tree.getChild(0)->getAxis(), 0);
    for (const Box& shape : shapes) EXPECT_TRUE(tree.contains(shape.get()));

    EXPECT_FALSE(tree.add(shapes.front()));  // held once
    EXPECT_EQ(tree.size(), 8u);
}

TEST(BSPTree2D, SmallNodesNeverSplit) {
    BSPTree2D tree(AlignedBox2D(Vector2(0, 0), Vector2(1, 0.5)), 8, 2.0, 8);
    EXPECT_FALSE(tree.canSplitNode());
    std::vector<Box> shapes;
    for (int i = 0; i < 20; ++i) {
        shapes.push_back(makeBox(0.01 * i, 0, 0.01 * i + 0.001, 0.001));
        tree.add(shapes.back());
    }
    EXPECT_TRUE(tree.isLeaf());
    EXPECT_EQ(tree.size(), 20u);
    // Many shapes in one node go into a line tree; with no limit they stay a set.
    EXPECT_TRUE(tree.isOwnTree());
    BSPTree2D setOnly(AlignedBox2D(Vector2(0, 0), Vector2(1, 0.5)), 8, 2.0, -1);
    for (const Box& shape : shapes) setOnly.add(shape);
    EXPECT_FALSE(setOnly.isOwnTree());
}

TEST(BSPTree2D, EqualShapesAndNoMinimumExtentStillEnd) {
    BSPTree2D tree = makeTree(8, 0.0);
    std::vector<Box> shapes;
    // Points at one place always fit the same half.
    for (int i = 0; i < 40; ++i) {
        shapes.push_back(makeBox(10, 10, 10, 10));
        ASSERT_TRUE(tree.add(shapes.back()));
    }
    EXPECT_EQ(tree.size(), 40u);
    EXPECT_EQ(query(tree, *boxAt(10, 10), Intersects).size(), 40u);
    for (const Box& shape : shapes) EXPECT_TRUE(tree.remove(shape.get()));
    EXPECT_TRUE(tree.isLeaf());
}

TEST(BSPTree2D, RemovalsMergeChildrenBack) {
    BSPTree2D tree = makeTree();
    std::vector<Box> shapes;
    for (int i = 0; i < 8; ++i) {
        shapes.push_back(boxAt(10 + 10 * i, i < 4 ? 20 : 80));
        tree.add(shapes.back());
    }
    ASSERT_FALSE(tree.isLeaf());
    // Down to four shapes the children stay; below that they merge.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(tree.remove(shapes[i].get()));
        EXPECT_FALSE(tree.isLeaf()) << i;
    }
    ASSERT_TRUE(tree.remove(shapes[4].get()));
    EXPECT_TRUE(tree.isLeaf());
    EXPECT_EQ(tree.getOwnCount(), 3u);
    EXPECT_FALSE(tree.remove(shapes[4].get()));
}

TEST(BSPTree2D, StraddlingShapesMoveIntoALineTreeAndBack) {
    BSPTree2D tree = makeTree();
    std::vector<Box> shapes;
    // Eight shapes across y = 50 force a split and all stay with the root.
    for (int i = 0; i < 8; ++i) {
        shapes.push_back(makeBox(10 * i, 45, 10 * i + 5, 55));
        tree.add(shapes.back());
    }
    ASSERT_FALSE(tree.isLeaf());
    EXPECT_EQ(tree.getOwnCount(), 8u);
    EXPECT_TRUE(tree.isOwnTree());
    EXPECT_EQ(query(tree, *makeBox(12, 40, 28, 60), Intersects).size(), 2u);

    for (int i = 0; i < 4; ++i) tree.remove(shapes[i].get());
    EXPECT_TRUE(tree.isOwnTree());  // four still straddle
    tree.remove(shapes[4].get());
    EXPECT_FALSE(tree.isOwnTree());
    EXPECT_EQ(tree.size(), 3u);
}

TEST(BSPTree2D, MovedShapesAreFiledByTheirNewBounds) {
    BSPTree2D tree = makeTree();
    std::vector<Box> shapes;
    for (int i = 0; i < 8; ++i) {
        shapes.push_back(boxAt(10 + 10 * i, 20));
        tree.add(shapes.back());
    }
    Box moving = shapes[0];
    ASSERT_EQ(tree.getChild(1)->size(), 0u);

    moving->translate(Vector2(0, 60));  // to the upper half
    EXPECT_EQ(tree.getChild(1)->size(), 1u);
    EXPECT_EQ(query(tree, *boxAt(10, 80), Intersects), (std::set<const SpatialObject2D*>{moving.get()}));
    EXPECT_TRUE(query(tree, *boxAt(10, 20), Intersects).empty());

    // A change of several steps in one bracket re-files it once, at the end.
    moving->beginUpdate();
    moving->translate(Vector2(30, -60));
    moving->setCorners(Vector2(70, 10), Vector2(75, 15));
    moving->endUpdate();
    EXPECT_EQ(tree.size(), 8u);
    EXPECT_EQ(query(tree, *boxAt(72, 12), Intersects).count(moving.get()), 1u);
    EXPECT_EQ(query(tree, *boxAt(40, 20), Intersects).count(moving.get()), 0u);

    // Within a single leaf nothing changes but the shape's place.
    BSPTree2D small = makeTree();
    Box lone = boxAt(10, 10);
    small.add(lone);
    lone->translate(Vector2(50, 50));
    EXPECT_TRUE(small.isLeaf());
    EXPECT_EQ(small.size(), 1u);
    EXPECT_EQ(query(small, *boxAt(60, 60), Intersects).size(), 1u);
}

TEST(BSPTree2D, AShapeStaysFiledWhenTakingItOutMergesTheRoot) {
    // The root has split and holds exactly four shapes in its halves. Taking
    // one out for a move merges the halves back into the root, which is then
    // a leaf; the shape must still be filed again afterwards.
    BSPTree2D tree = makeTree();
    std::vector<Box> shapes;
    for (int i = 0; i < 8; ++i) {
        shapes.push_back(boxAt(10 + 10 * i, i % 2 == 0 ? 20 : 80));
        tree.add(shapes.back());
    }
    for (int i = 4; i < 8; ++i) tree.remove(shapes[i].get());
    ASSERT_FALSE(tree.isLeaf());
    ASSERT_EQ(tree.size(), 4u);

    shapes[0]->translate(Vector2(1, 1));
    EXPECT_TRUE(tree.isLeaf());
    EXPECT_EQ(tree.size(), 4u);
    EXPECT_TRUE(tree.contains(shapes[0].get()));
    EXPECT_EQ(query(tree, *boxAt(11, 21), Intersects).count(shapes[0].get()), 1u);

    // And it is found and removed when it goes.
    EXPECT_TRUE(tree.remove(shapes[0].get()));
    EXPECT_EQ(tree.size(), 3u);
}

TEST(BSPTree2D, AShapeLetGoInMidChangeStaysOut) {
    // Between beginUpdate and endUpdate the shape is taken out of the tree
    // but still held: removing it, or clearing or destroying the tree, must
    // not be undone when the bracket closes.
    BSPTree2D tree = makeTree();
    Box kept = boxAt(10, 10);
    Box moving = boxAt(20, 20);
    tree.add(kept);
    tree.add(moving);
    moving->beginUpdate();
    moving->translate(Vector2(5, 5));
    EXPECT_TRUE(tree.remove(moving.get()));
    moving->endUpdate();
    EXPECT_FALSE(tree.contains(moving.get()));
    EXPECT_EQ(tree.size(), 1u);

    // Added again, it is re-filed as usual.
    EXPECT_TRUE(tree.add(moving));
    moving->translate(Vector2(50, 50));
    EXPECT_EQ(query(tree, *boxAt(75, 75), Intersects).count(moving.get()), 1u);

    moving->beginUpdate();
    tree.clear();
    moving->endUpdate();
    EXPECT_TRUE(tree.isEmpty());

    // A tree that dies during the change is not told of its end.
    auto doomed = std::make_unique<BSPTree2D>(AlignedBox2D(Vector2(0, 0), Vector2(100, 100)), 8, 0.01, 8);
    doomed->add(moving);
    moving->beginUpdate();
    doomed.reset();
    moving->translate(Vector2(1, 1));
    moving->endUpdate();
    EXPECT_EQ(moving->getMinX(), 75.5);
}

TEST(BSPTree2D, ShapesOutsideTheRootAreStillFound) {
    BSPTree2D tree = makeTree();
    std::vector<Box> shapes;
    for (int i = 0; i < 8; ++i) {
        shapes.push_back(boxAt(10 + 10 * i, 20));
        tree.add(shapes.back());
    }
    Box outside = boxAt(150, 150);
    ASSERT_TRUE(tree.add(outside));
    EXPECT_EQ(query(tree, *boxAt(150, 150), Intersects), (std::set<const SpatialObject2D*>{outside.get()}));
    EXPECT_EQ(tree.nearest(Vector2(160, 160)).getObject().lock(), outside);
    EXPECT_TRUE(tree.firstHit(Ray2D(Vector2(150, 0), Vector2(0, 1))).getHit().hit);
}

TEST(BSPTree2D, QueriesPruneWithoutLosingMatches) {
    BSPTree2D tree = makeTree();
    SpatialSet flat;
    std::vector<std::shared_ptr<SpatialObject2D>> shapes;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            shapes.push_back(boxAt(5 + 10 * i, 5 + 10 * j));
            tree.add(shapes.back());
            flat.add(shapes.back());
        }
    }
    // A cluster in the corner of a circle's bounding square, outside the
    // circle, in nodes the circle does not reach: pruning by the circle
    // itself would lose them for the bounds relation.
    for (int i = 0; i < 20; ++i) {
        shapes.push_back(makeBox(9.4, 9.4, 9.6, 9.6));
        tree.add(shapes.back());
        flat.add(shapes.back());
    }
    auto corner = std::make_shared<Circle>(Vector2(0, 0), 10);
    ASSERT_EQ(query(flat, *corner, BoundsOverlap).size(), 21u);
    const std::vector<std::shared_ptr<SpatialObject2D>> queries{
        makeBox(20, 20, 44, 38), std::make_shared<Circle>(Vector2(50, 50), 12), corner,
        std::make_shared<LineSegment2D>(Vector2(0, 0), Vector2(100, 73)), boxAt(5, 5)};
    for (const auto& q : queries) {
        for (SpatialRelation relation :
             {QueryContainsObject, ObjectContainsQuery, Intersects, BoundsOverlap, QueryContainsCenter}) {
            EXPECT_EQ(query(tree, *q, relation), query(flat, *q, relation)) << relation;
            EXPECT_EQ(tree.queryAny(*q, relation), flat.queryAny(*q, relation)) << relation;
        }
    }
    // "Any" through a tree: the shapes of the nodes the query reaches.
    std::set<const SpatialObject2D*> near = query(tree, *boxAt(5, 5), Any);
    EXPECT_LT(near.size(), shapes.size());
    EXPECT_EQ(near.count(shapes[0].get()), 1u);
}

TEST(BSPTree2D, FirstHitAndNearestAgreeWithTheFlatSet) {
    BSPTree2D tree = makeTree();
    SpatialSet flat;
    std::vector<std::shared_ptr<SpatialObject2D>> shapes;
    for (int i = 0; i < 30; ++i) {
        double x = (i * 37) % 97;
        double y = (i * 53) % 89;
        shapes.push_back(makeBox(x, y, x + 2, y + 1));
        tree.add(shapes.back());
        flat.add(shapes.back());
    }
    for (int k = 0; k < 12; ++k) {
        Ray2D ray(Vector2(-5, 3 + 7 * k), Vector2(1, 0.1 * (k - 6)));
        ray.setHasMin(true);
        ray.setMin(0);
        SpatialObjectRayFirstHit fromTree = tree.firstHit(ray);
        SpatialObjectRayFirstHit fromSet = flat.firstHit(ray);
        EXPECT_EQ(fromTree.getHit().hit, fromSet.getHit().hit) << k;
        EXPECT_EQ(fromTree.getHit().t, fromSet.getHit().t) << k;
        EXPECT_LE(fromTree.getVisitCount(), fromSet.getVisitCount());
        if (fromSet.getHit().hit) {
            EXPECT_EQ(fromTree.getRay().getMax(), fromSet.getHit().t);
        }

        Vector2 point(8 * k, 100 - 8 * k);
        SpatialObjectNearest nearTree = tree.nearest(point);
        SpatialObjectNearest nearSet = flat.nearest(point);
        EXPECT_EQ(nearTree.getSquaredDistance(), nearSet.getSquaredDistance()) << k;
        EXPECT_LE(nearTree.getVisitCount(), nearSet.getVisitCount());
    }
}

TEST(BSPTree2D, NewBoundsFileEveryShapeAgain) {
    BSPTree2D fresh(AlignedBox2D(Vector2(0, 0), Vector2(0, 0)), 8, 0.01, 8);
    EXPECT_FALSE(fresh.canSplitNode());
    fresh.setBounds(AlignedBox2D(Vector2(0, 0), Vector2(40, 10)));
    EXPECT_TRUE(fresh.canSplitNode());
    EXPECT_EQ(fresh.getAxis(), 0);

    BSPTree2D tree = makeTree();
    std::vector<Box> shapes;
    for (int i = 0; i < 12; ++i) {
        shapes.push_back(boxAt(5 + 8 * i, 5 + 8 * i));
        tree.add(shapes.back());
    }
    tree.setBounds(AlignedBox2D(Vector2(-100, -100), Vector2(300, 300)));
    EXPECT_EQ(tree.size(), 12u);
    for (const Box& shape : shapes) {
        EXPECT_EQ(query(tree, *shape, Intersects).count(shape.get()), 1u);
        // Still tracked: a move re-files it.
        shape->translate(Vector2(100, 0));
        EXPECT_TRUE(tree.contains(shape.get()));
    }
}

TEST(BSPTree2D, ShapesThatChangedUnannouncedAreStillRemoved) {
    // Polygons move single vertices without telling their containers; the
    // caller should bracket such edits, but a forgotten bracket must not leave
    // the tree holding a shape it cannot find.
    BSPTree2D tree = makeTree();
    std::vector<Box> others;
    for (int i = 0; i < 8; ++i) {
        others.push_back(boxAt(10 + 10 * i, 20));
        tree.add(others.back());
    }
    auto polygon = std::make_shared<ConvexPolygon2D>();
    polygon->appendVertex(Vector2(10, 60));
    polygon->appendVertex(Vector2(12, 60));
    polygon->appendVertex(Vector2(11, 62));
    tree.add(polygon);
    polygon->moveVertex(2, Vector2(0, -50));  // now straddles y = 50
    EXPECT_TRUE(tree.remove(polygon.get()));
    EXPECT_EQ(tree.size(), 8u);
}

TEST(BSPTree2D, DyingShapesAndTreesLeaveEachOther) {
    auto tree = std::make_unique<BSPTree2D>(AlignedBox2D(Vector2(0, 0), Vector2(100, 100)), 8, 0.01, 8);
    std::vector<std::shared_ptr<SpatialObject2D>> shapes;
    for (int i = 0; i < 20; ++i) {
        shapes.push_back(boxAt(5 * i, 5 * i));
        tree->add(shapes.back());
    }
    auto curve = std::make_shared<SubdivisionCurve2D>();
    curve->appendVertex(Vector2(10, 10));
    curve->appendVertex(Vector2(30, 90));
    curve->appendVertex(Vector2(50, 10));
    curve->setSubdivisionLevel(3);
    tree->add(curve);
    shapes.resize(10);  // half of them die while held
    curve.reset();
    EXPECT_EQ(tree->size(), 10u);
    tree.reset();
    // The survivors no longer point at the tree.
    for (const auto& shape : shapes) shape->translate(Vector2(1, 1));
}

}  // namespace
