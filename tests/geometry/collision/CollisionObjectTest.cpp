/*
 * Tests how CollisionObject keeps its shapes filed in every manager it was added to. Enabling,
 * disabling, changing layers, adding or removing shapes, and destruction are each followed in all
 * those spaces. It also covers the operators that turn met shapes back into objects, and filters
 * that judge a shape by its owning object. Further cases cover CollisionFilterList's per-layer
 * masking and ListCollisionObject, which copies solid shape-list entries and moves them together.
 * Most tests share two managers with layers 0..3, one using trees and one using flat sets.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CollisionTestSupport.h"
#include "foundation/math/Vector2.h"
#include "geometry/collision/CollisionFilterList.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/collision/CollisionObjectAppendOperator.h"
#include "geometry/collision/CollisionObjectOperator.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialRelation.h"
#include "geometry/spatial/Vertex2D.h"

using namespace Project::Collision;
using namespace CollisionTest;
using Project::Math::Vector2;
using Project::Spatial::AlignedBox2D;
using Project::Spatial::Circle;
using Project::Spatial::ShapeList;

namespace {

const AlignedBox2D world(Vector2(-100, -100), Vector2(100, 100));

std::shared_ptr<Circle> circleAt(double x, double y, double r = 1) {
    return std::make_shared<Circle>(Vector2(x, y), r);
}

// Files every object into both container kinds at once, so each change must reach both spaces.
class CollisionObjectTest : public ::testing::Test {
protected:
    CollisionObjectTest() : first(world), second(world) {
        for (std::uint16_t layer = 0; layer < 4; ++layer) {
            first.addLayer(numbered(layer), CollisionManager::Tree2D);
            second.addLayer(numbered(layer), CollisionManager::FlatSet);
        }
    }

    CollisionManager first;
    CollisionManager second;
};

TEST_F(CollisionObjectTest, ShapesFollowTheEnabledFlagInEverySpace) {
    std::shared_ptr<CollisionObject> object = std::make_shared<CollisionObject>(layerSetOf(numbered(0)));
    object->addShape(circleAt(0, 0));
    object->addShape(circleAt(5, 0));
    ASSERT_TRUE(first.addObject(object));
    ASSERT_TRUE(second.addObject(object));
    EXPECT_EQ(2u, filed(first, 0));
    EXPECT_EQ(2u, filed(second, 0));

    object->setEnabled(false);
    EXPECT_EQ(0u, filed(first, 0));
    EXPECT_EQ(0u, filed(second, 0));
    // Disabling twice, like enabling twice below, must not unfile or refile a second time. The
    // counts stay at 0 and 3.
    object->setEnabled(false);
    object->addShape(circleAt(9, 0));  // kept, but not filed while disabled
    EXPECT_EQ(0u, filed(first, 0));

    object->setEnabled(true);
    EXPECT_EQ(3u, filed(first, 0));
    EXPECT_EQ(3u, filed(second, 0));
    object->setEnabled(true);
    EXPECT_EQ(3u, filed(first, 0));
}

TEST_F(CollisionObjectTest, ChangingTheLayersMovesEveryShape) {
    std::shared_ptr<CollisionObject> object = std::make_shared<CollisionObject>(layerSetOf(numbered(0)));
    object->addShape(circleAt(0, 0));
    object->addShape(circleAt(3, 3));
    first.addObject(object);
    second.addObject(object);

    // Moving from layer 0 to layer 2 refiles both shapes in both spaces. Setting the same layers
    // again leaves the count at 2, not 4.
    object->setLayers(layerSetOf(numbered(2)));
    for (const CollisionManager* manager : {&first, &second}) {
        EXPECT_EQ(0u, filed(*manager, 0));
        EXPECT_EQ(2u, filed(*manager, 2));
    }
    object->setLayers(layerSetOf(numbered(2)));
    EXPECT_EQ(2u, filed(first, 2));

    // Layers the space does not have are skipped.
    object->setLayers(layerSetOf(numbered(1)) | layerSetOf(numbered(40)));
    // Layer 40 does not exist in the space, so the shapes go to layer 1 only and leave layer 2.
    EXPECT_EQ(2u, filed(first, 1));
    EXPECT_EQ(0u, filed(first, 2));
}

TEST_F(CollisionObjectTest, ShapesLeadBackToTheirObject) {
    std::shared_ptr<CollisionObject> object = std::make_shared<CollisionObject>(layerSetOf(numbered(0)));
    std::shared_ptr<Circle> shape = circleAt(0, 0);
    object->addShape(shape);
    object->addShape(shape);
    // The same shape pointer added twice is held once.
    EXPECT_EQ(1u, object->getShapeCount());
    first.addObject(object);
    EXPECT_EQ(1u, filed(first, 0));
    // getSelf gives a weak pointer back to the object itself.
    EXPECT_EQ(object, object->getSelf().lock());

    CollisionObjectList found;
    CollisionObjectAppendOperator<CollisionObjectList> collect(&found);
    first.query(Circle(Vector2(0.5, 0), 1), CollisionQuery(layerSetOf(numbered(0))), collect);
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(object, found.begin()->lock());
    // collisionObjectOf maps a filed shape to its object while the object holds it. After
    // removeShape it returns null and the shape leaves the layer.
    EXPECT_EQ(object.get(), collisionObjectOf(*shape));

    EXPECT_TRUE(object->removeShape(shape.get()));
    EXPECT_FALSE(object->removeShape(shape.get()));
    EXPECT_EQ(nullptr, collisionObjectOf(*shape));
    EXPECT_EQ(0u, filed(first, 0));
}

TEST_F(CollisionObjectTest, AnObjectMetThroughSeveralShapesIsCollectedOnceInASet) {
    std::shared_ptr<CollisionObject> object = std::make_shared<CollisionObject>(layerSetOf(numbered(1)));
    for (int i = 0; i < 3; ++i) object->addShape(circleAt(i, 0));
    std::shared_ptr<CollisionObject> elsewhere = std::make_shared<CollisionObject>(layerSetOf(numbered(1)));
    elsewhere->addShape(circleAt(50, 50));
    first.addObject(object);
    first.addObject(elsewhere);

    CollisionObjectSet set;
    CollisionObjectAppendOperator<CollisionObjectSet> toSet(&set);
    CollisionObjectList list;
    CollisionObjectAppendOperator<CollisionObjectList> toList(&list);
    const Circle probe(Vector2(1, 0), 3);
    first.query(probe, CollisionQuery(layerSetOf(numbered(1))), toSet);
    first.query(probe, CollisionQuery(layerSetOf(numbered(1))), toList);
    // The probe reaches all three circles of one object, but not the one at (50,50). The set
    // collapses them into 1 entry, while the list keeps one entry per shape, giving 3.
    EXPECT_EQ(1u, set.size());
    EXPECT_EQ(3u, list.size());

    // With a forwarding target the shapes themselves go on.
    ShapeRecorder recorder;
    // CollisionObjectOperator passes the met shapes on to another operator, so the recorder sees 3
    // distinct shapes.
    CollisionObjectOperator forward(&recorder);
    first.query(probe, CollisionQuery(layerSetOf(numbered(1))), forward);
    EXPECT_EQ(3u, recorder.met.size());
}

TEST_F(CollisionObjectTest, ObjectFiltersJudgeTheOwnerOfEachShape) {
    std::shared_ptr<CollisionObject> wanted = std::make_shared<CollisionObject>(layerSetOf(numbered(0)));
    std::shared_ptr<CollisionObject> other = std::make_shared<CollisionObject>(layerSetOf(numbered(0)));
    int tag = 7;
    // Only wanted gets an owner, so the filter below can tell the two objects apart by pointer.
    wanted->setOwner(&tag);
    wanted->addShape(circleAt(0, 0));
    other->addShape(circleAt(0, 1));
    first.addObject(wanted);
    first.addObject(other);

    std::shared_ptr<ObjectPredicateFilter> onlyTagged = std::make_shared<ObjectPredicateFilter>(
        [&](const CollisionObject& object) { return object.getOwner() == &tag; });
    CollisionQuery query(layerSetOf(numbered(0)));
    query.getFilters().addFilter(onlyTagged);
    CollisionObjectList found;
    CollisionObjectAppendOperator<CollisionObjectList> collect(&found);
    first.query(Circle(Vector2(0, 0), 5), query, collect);
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(wanted, found.begin()->lock());

    // A shape that no collision object holds is refused.
    std::shared_ptr<Circle> loose = circleAt(0, 0);
    // The shape overload comes from CollisionObjectFilter. It judges a shape through its owning
    // object, so a shape with no owner fails.
    EXPECT_FALSE(onlyTagged->accepts(std::weak_ptr<Project::Spatial::SpatialObject2D>(loose)));
}

TEST(CollisionFilterList, GivesEachLayerTheFiltersMaskedToIt) {
    CollisionFilterList none;
    // With no filters at all, a layer gets no filter object.
    EXPECT_FALSE(none.getLayerFilter(numbered(1)));

    Circle probe(Vector2(0, 0), 1);
    std::shared_ptr<Circle> shape = circleAt(0, 0);
    std::shared_ptr<ShapePredicateFilter> refuseAll =
        std::make_shared<ShapePredicateFilter>([](const Project::Spatial::SpatialObject2D&) { return false; });
    CollisionFilterList masked;
    // Layer 1 lies outside the mask, so it still gets a filter, and that filter accepts. Layer 3
    // gets the refusing one.
    masked.addMaskedFilter(layerSetOf(numbered(3)), refuseAll);
    std::shared_ptr<Project::Spatial::SpatialFilter> layer1 = masked.getLayerFilter(numbered(1));
    ASSERT_TRUE(layer1);
    EXPECT_TRUE(layer1->accepts(shape));
    std::shared_ptr<Project::Spatial::SpatialFilter> layer3 = masked.getLayerFilter(numbered(3));
    ASSERT_TRUE(layer3);
    EXPECT_FALSE(layer3->accepts(shape));

    // A filter passed to the constructor applies on every layer, up to 63.
    CollisionFilterList everywhere(refuseAll);
    EXPECT_FALSE(everywhere.getLayerFilter(numbered(63))->accepts(shape));
}

TEST_F(CollisionObjectTest, SpacesAndObjectsMayDieInEitherOrder) {
    std::shared_ptr<CollisionObject> object = std::make_shared<CollisionObject>(layerSetOf(numbered(0)));
    object->addShape(circleAt(0, 0));
    {
        // The short-lived space dies first. The object must drop it and keep working with first.
        CollisionManager shortLived(world);
        shortLived.addLayer(numbered(0), CollisionManager::Tree2D);
        shortLived.addObject(object);
        first.addObject(object);
    }
    // The object forgot the space that died; it still works in the other.
    object->setLayers(layerSetOf(numbered(1)));
    EXPECT_EQ(1u, filed(first, 1));

    std::shared_ptr<Circle> shape = circleAt(2, 2);
    object->addShape(shape);
    EXPECT_EQ(2u, filed(first, 1));
    object.reset();
    // Releasing the last pointer to the object removes its shapes and the object from first, and
    // leaves the shape with no owner.
    EXPECT_EQ(0u, filed(first, 1));
    EXPECT_EQ(0u, first.getObjectCount());
    EXPECT_EQ(nullptr, collisionObjectOf(*shape));
}

TEST_F(CollisionObjectTest, ListObjectsCopySolidEntriesAndMoveThemTogether) {
    ShapeList list("outline");
    list.addShape(AlignedBox2D(Vector2(0, 0), Vector2(2, 2)), "body");
    list.addShape(Circle(Vector2(10, 0), 1), "sensor");
    // The sensor entry is marked not solid, so addSharedShapeList leaves it out.
    list.setEntrySolid(1, false);
    std::shared_ptr<const ShapeList> shared = std::make_shared<ShapeList>(list);

    std::shared_ptr<ListCollisionObject> object = std::make_shared<ListCollisionObject>(layerSetOf(numbered(0)));
    object->setPosition(Vector2(5, 5));
    // The copy lands at the object's position (5,5) plus the offset (1,0), giving (6,5). The empty
    // weak list that follows adds nothing, so 1 shape remains.
    object->addSharedShapeList(shared, Vector2(1, 0));
    object->addSharedShapeList(std::weak_ptr<const ShapeList>(), Vector2());
    ASSERT_EQ(1u, object->getShapeCount());
    EXPECT_EQ(Vector2(6, 5), object->getFirstShape()->getPosition());
    EXPECT_EQ(0.0, list.getShape(0)->getMinX());  // a copy was moved, not the entry

    first.addObject(object);
    CollisionQuery query(layerSetOf(numbered(0)));
    // The copied box spans (6,5) to (8,7), so the probe at (7,6) lies inside it.
    EXPECT_TRUE(first.intersectsAny(query, Circle(Vector2(7, 6), 0.5)));
    // setPosition moves the shapes with the object: the box now spans (-49,-50) to (-47,-48). It
    // misses the old probe and contains (-48,-49).
    object->setPosition(Vector2(-50, -50));
    EXPECT_EQ(Vector2(-50, -50), object->getPosition());
    EXPECT_FALSE(first.intersectsAny(query, Circle(Vector2(7, 6), 0.5)));
    EXPECT_TRUE(first.intersectsAny(query, Circle(Vector2(-48, -49), 0.5)));

    // Clearing unfiles the shapes and leaves the object's position unchanged.
    object->clearShapes();
    EXPECT_FALSE(object->getFirstShape());
    EXPECT_EQ(0u, filed(first, 0));
    EXPECT_EQ(Vector2(-50, -50), object->getPosition());
}

}  // namespace
