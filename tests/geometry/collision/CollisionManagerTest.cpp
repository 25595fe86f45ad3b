/*
 * Exercises CollisionManager: which layers it creates, how objects are filed onto existing layers,
 * and how queries, forEach and intersectsAny walk the queried layers. Shapes are counted once per
 * layer they sit on. A seeded randomized test compares every query against a brute-force walk over
 * all filed shapes, across all four container kinds. Per-layer masked filters, disabled objects
 * and shapes moved after filing are all included. Filing counts come from the filed helper, which
 * reads each layer container's size.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "CollisionTestSupport.h"
#include "foundation/math/RandomGenerator.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/math/Vector2.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/SpatialRelation.h"

using namespace Project::Collision;
using namespace CollisionTest;
using Project::Math::RandomGenerator;
using Project::Math::Vector2;
using Project::Math::randomDouble;
using Project::Math::randomInt;
using Project::Spatial::AlignedBox2D;
using Project::Spatial::Circle;
using Project::Spatial::SpatialFilter;

namespace {

// Objects here stay inside ±100, except in the randomized test, which deliberately places shapes
// up to 110 outside.
const AlignedBox2D world(Vector2(-100, -100), Vector2(100, 100));

// Builds an object on the given layers that holds one circle, ready for addObject.
std::shared_ptr<CollisionObject> objectWithCircle(LayerSet layers, double x, double y, double r = 1) {
    std::shared_ptr<CollisionObject> object = std::make_shared<CollisionObject>(layers);
    object->addShape(std::make_shared<Circle>(Vector2(x, y), r));
    return object;
}

// Layer codes 0..3 each pick a container kind. Layers numbered 64 and above are ignored, so a
// space never has more than 64 layers.
TEST(CollisionManager, LayersAreMadeOnDemandUpToSixtyFour) {
    CollisionManager space(world);
    for (std::uint16_t layer = 0; layer < 4; ++layer) {
        space.addLayer(numbered(layer), static_cast<CollisionManager::ContainerType>(layer));
    }
    space.addLayer(numbered(5), CollisionManager::FlatSet);
    EXPECT_TRUE(space.hasLayer(numbered(5)));
    EXPECT_FALSE(space.hasLayer(numbered(4)));
    EXPECT_FALSE(space.hasLayer(numbered(6)));
    space.addLayer(numbered(64), CollisionManager::FlatSet);
    space.addLayer(numbered(65535), CollisionManager::FlatSet);
    EXPECT_FALSE(space.hasLayer(numbered(64)));
    EXPECT_FALSE(space.hasLayer(numbered(65535)));
    space.addLayer(numbered(63), static_cast<CollisionManager::ContainerType>(7));  // any other code is a 2-D tree
    EXPECT_TRUE(space.hasLayer(numbered(63)));

    // A second addLayer keeps the layer and what it holds.
    std::shared_ptr<CollisionObject> object = objectWithCircle(layerSetOf(numbered(5)), 0, 0);
    // The object is filed on layer 5 before the repeated addLayer, so a count of 1 afterwards
    // shows the existing container was kept.
    space.addObject(object);
    space.addLayer(numbered(5), CollisionManager::Tree2D);
    EXPECT_EQ(1u, filed(space, 5));
}

// The object asks for layers 1 and 3, but only 0..2 exist. It therefore lands on layer 1 alone,
// and nothing is recorded for layer 3.
TEST(CollisionManager, ObjectsAreFiledOnlyOnLayersThatExist) {
    CollisionManager space(world);
    for (std::uint16_t layer = 0; layer < 3; ++layer) space.addLayer(numbered(layer), CollisionManager::Tree2D);
    std::shared_ptr<CollisionObject> object = objectWithCircle(layerSetOf(numbered(1)) | layerSetOf(numbered(3)), 0, 0);
    EXPECT_TRUE(space.addObject(object));
    // Adding the same object again, or a null one, returns false and files nothing twice.
    EXPECT_FALSE(space.addObject(object));
    EXPECT_FALSE(space.addObject(nullptr));
    EXPECT_EQ(0u, filed(space, 0));
    EXPECT_EQ(1u, filed(space, 1));
    EXPECT_EQ(0u, filed(space, 2));

    // A layer made later holds only what is filed after it.
    space.addLayer(numbered(3), CollisionManager::FlatSet);
    // Layer 3 starts empty even though the object asks for it. A disable/enable cycle refiles the
    // object's shapes and picks up the new layer.
    EXPECT_EQ(0u, filed(space, 3));
    object->setEnabled(false);
    object->setEnabled(true);
    EXPECT_EQ(1u, filed(space, 3));
}

// Two shapes each sit on two layers. A probe of radius 3 around (1,0) reaches both circles, so the
// recorder sees 2 shapes, each met twice.
TEST(CollisionManager, AShapeOnSeveralQueriedLayersIsMetOncePerLayer) {
    CollisionManager space(world);
    space.addLayer(numbered(0), CollisionManager::Tree2D);
    space.addLayer(numbered(1), CollisionManager::FlatSet);
    std::shared_ptr<CollisionObject> object = objectWithCircle(layerSetOf(numbered(0)) | layerSetOf(numbered(1)), 0, 0);
    object->addShape(std::make_shared<Circle>(Vector2(2, 0), 1));
    space.addObject(object);

    ShapeRecorder recorder;
    space.query(Circle(Vector2(1, 0), 3), CollisionQuery(layerSetOf(numbered(0)) | layerSetOf(numbered(1))), recorder);
    ASSERT_EQ(2u, recorder.met.size());
    for (const auto& entry : recorder.met) EXPECT_EQ(2, entry.second);

    // No layers: nothing is met and nothing intersects.
    ShapeRecorder none;
    // An empty CollisionQuery selects no layers, so query, forEach and intersectsAny all see
    // nothing.
    space.query(Circle(Vector2(1, 0), 3), CollisionQuery(), none);
    space.forEach(CollisionQuery(), none);
    EXPECT_TRUE(none.met.empty());
    EXPECT_FALSE(space.intersectsAny(CollisionQuery(), Circle(Vector2(1, 0), 3)));
}

// clear() empties the object count and every layer, and it also detaches objects. Later layer
// changes therefore do not refile into this space, yet the object can be added again.
TEST(CollisionManager, ClearingForgetsObjectsThatCanComeBack) {
    CollisionManager space(world);
    space.addLayer(numbered(0), CollisionManager::Tree2D);
    std::shared_ptr<CollisionObject> object = objectWithCircle(layerSetOf(numbered(0)), 0, 0);
    space.addObject(object);
    space.clear();
    EXPECT_EQ(0u, space.getObjectCount());
    EXPECT_EQ(0u, filed(space, 0));
    object->setLayers(layerSetOf(numbered(1)));  // no longer talks to the space
    object->setLayers(layerSetOf(numbered(0)));

    EXPECT_TRUE(space.addObject(object));
    EXPECT_EQ(1u, filed(space, 0));
    // After removal the layer is empty and the space no longer knows the object. The null removal
    // that follows must simply do nothing.
    space.removeObject(object.get(), true);
    EXPECT_EQ(0u, filed(space, 0));
    EXPECT_FALSE(space.containsObject(object.get()));
    space.removeObject(nullptr, true);
}

// Repeated for container codes 0..3, so every container kind must notice a shape that moved after
// filing.
TEST(CollisionManager, MovingAShapeRefilesItInEveryKindOfLayer) {
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        CollisionManager space(world);
        space.addLayer(numbered(0), static_cast<CollisionManager::ContainerType>(type));
        std::shared_ptr<CollisionObject> object = std::make_shared<CollisionObject>(layerSetOf(numbered(0)));
        std::vector<std::shared_ptr<Circle>> circles;
        // Enough shapes for the trees to split.
        for (int i = 0; i < 40; ++i) {
            // The circles sit on the diagonal from -90 to 85.5 in steps of 4.5, and none is near
            // the target at (80,-80).
            circles.push_back(std::make_shared<Circle>(Vector2(-90 + 4.5 * i, -90 + 4.5 * i), 1));
            object->addShape(circles.back());
        }
        space.addObject(object);
        const CollisionQuery query(layerSetOf(numbered(0)));
        const Circle target(Vector2(80, -80), 2);
        EXPECT_FALSE(space.intersectsAny(query, target));
        // Circle 3 starts at (-76.5,-76.5). Moving it by (156.5,-3.5) puts its centre exactly at
        // (80,-80). The probe at its old spot must then miss, so the stale entry has been
        // replaced.
        circles[3]->translate(Vector2(170 - 4.5 * 3, 10 - 4.5 * 3));
        EXPECT_TRUE(space.intersectsAny(query, target));
        EXPECT_FALSE(space.intersectsAny(query, Circle(Vector2(-76.5, -76.5), 0.5)));

        // Re-bounding keeps every shape findable.
        space.setBounds(AlignedBox2D(Vector2(-400, -400), Vector2(400, 400)));
        // After growing the bounds to ±400, the moved circle is still found and all 40 shapes stay
        // filed.
        EXPECT_TRUE(space.intersectsAny(query, target));
        EXPECT_EQ(40u, filed(space, 0));
    }
}

// Every query over layers of every kind, with filters per layer, finds
// exactly what testing every filed shape finds.
TEST(CollisionManager, LayeredQueriesFindWhatBruteForceFinds) {
    // A fixed seed makes every random layout and query repeat identically on each run.
    RandomGenerator random(12345);
    const int layerCount = 6;
    CollisionManager space(world);
    // Layers 0..5 cycle through the four container kinds, so each kind holds some layers.
    for (int layer = 0; layer < layerCount; ++layer) space.addLayer(numbered(layer), static_cast<CollisionManager::ContainerType>(layer % 4));

    struct Placed {
        std::shared_ptr<CollisionObject> object;
        int tag;
    };
    std::vector<Placed> placed;
    std::map<const CollisionObject*, int> tags;
    for (int i = 0; i < 150; ++i) {
        // Values up to 127 can set bit 6, and layer 6 was never created. Those memberships must be
        // ignored, and the brute force below only walks layers 0..5.
        LayerSet layers = static_cast<LayerSet>(randomInt(random, 0, 127));
        std::shared_ptr<CollisionObject> object = std::make_shared<CollisionObject>(layers);
        int shapes = randomInt(random, 1, 3);
        for (int s = 0; s < shapes; ++s) {
            Vector2 at(randomDouble(random, -110, 110), randomDouble(random, -110, 110));
            if (randomInt(random, 0, 1)) {
                object->addShape(std::make_shared<Circle>(at, randomDouble(random, 0.1, 12)));
            } else {
                object->addShape(std::make_shared<AlignedBox2D>(
                    at, at + Vector2(randomDouble(random, 0, 20), randomDouble(random, 0, 20))));
            }
        }
        space.addObject(object);
        // Objects are disabled after filing, so disabling must unfile them, and the brute force
        // skips them.
        if (randomInt(random, 0, 5) == 0) object->setEnabled(false);
        placed.push_back({object, i});
        tags[object.get()] = i;
    }
    // Some objects move after filing.
    for (int i = 0; i < 30; ++i) {
        // Shapes are moved through a cast away from const, behind the manager's back, to check
        // that it tracks moves it did not make.
        auto shapes = placed[randomInt(random, 0, 149)].object->getShapes();
        while (shapes.hasNext()) {
            std::const_pointer_cast<Project::Spatial::SpatialObject2D>(shapes.next())
                ->translate(Vector2(randomDouble(random, -30, 30), randomDouble(random, -30, 30)));
        }
    }

    // The even-tag object filter applies only on layers 0, 2 and 4. The right-half shape filter
    // applies only on layers 1 and 2.
    std::shared_ptr<ObjectPredicateFilter> evenTags = std::make_shared<ObjectPredicateFilter>(
        [&](const CollisionObject& object) { return tags[&object] % 2 == 0; });
    std::shared_ptr<ShapePredicateFilter> rightHalf = std::make_shared<ShapePredicateFilter>(
        [](const Project::Spatial::SpatialObject2D& shape) { return shape.getCenter().x() > 0; });
    const LayerSet evenMask = layerSetOf(numbered(0)) | layerSetOf(numbered(2)) | layerSetOf(numbered(4));
    const LayerSet rightMask = layerSetOf(numbered(1)) | layerSetOf(numbered(2));

    for (int q = 0; q < 200; ++q) {
        // Query masks up to 255 may include layers 6 and 7, which do not exist. The relation is
        // one of the five codes 0..4.
        CollisionQuery query(static_cast<LayerSet>(randomInt(random, 0, 255)));
        query.setRelation(static_cast<Project::Spatial::SpatialRelation>(randomInt(random, 0, 4)));
        // Bit 0 of filterChoice adds the object filter and bit 1 adds the shape filter, giving all
        // four combinations.
        int filterChoice = randomInt(random, 0, 3);
        if (filterChoice & 1) query.getFilters().addMaskedFilter(evenMask, evenTags);
        if (filterChoice & 2) query.getFilters().addMaskedFilter(rightMask, rightHalf);
        Vector2 centre(randomDouble(random, -100, 100), randomDouble(random, -100, 100));
        std::unique_ptr<Project::Spatial::SpatialObject2D> probe;
        if (randomInt(random, 0, 1)) {
            probe = std::make_unique<Circle>(centre, randomDouble(random, 0, 40));
        } else {
            probe = std::make_unique<AlignedBox2D>(centre, centre + Vector2(randomDouble(random, 0, 60), 5));
        }

        // expected counts per shape how many queried layers hold it and satisfy the relation with
        // the probe. expectedAll is the same count without the probe, which is what forEach should
        // report.
        std::map<const Project::Spatial::SpatialObject2D*, int> expected;
        std::map<const Project::Spatial::SpatialObject2D*, int> expectedAll;
        for (int layer = 0; layer < layerCount; ++layer) {
            if (!layerSetHas(query.getLayers(), numbered(layer))) continue;
            for (const Placed& p : placed) {
                if (!p.object->isEnabled() || !layerSetHas(p.object->getLayers(), numbered(layer))) continue;
                // A masked filter only judges shapes on layers in its mask. On any other layer the
                // shape passes regardless of the filter.
                bool objectPasses = !(filterChoice & 1) || !layerSetHas(evenMask, numbered(layer)) || p.tag % 2 == 0;
                auto shapes = p.object->getShapes();
                while (shapes.hasNext()) {
                    std::shared_ptr<const Project::Spatial::SpatialObject2D> shape = shapes.next();
                    bool shapePasses =
                        !(filterChoice & 2) || !layerSetHas(rightMask, numbered(layer)) || shape->getCenter().x() > 0;
                    if (!objectPasses || !shapePasses) continue;
                    ++expectedAll[shape.get()];
                    if (Project::Spatial::spatialRelationHolds(*shape, *probe, query.getRelation())) {
                        ++expected[shape.get()];
                    }
                }
            }
        }

        ShapeRecorder found;
        space.query(*probe, query, found);
        EXPECT_EQ(expected, found.met) << "query " << q;
        // intersectsAny must agree with query: true exactly when at least one shape was expected.
        EXPECT_EQ(!expected.empty(), space.intersectsAny(query, *probe)) << "query " << q;
        ShapeRecorder all;
        space.forEach(query, all);
        EXPECT_EQ(expectedAll, all.met) << "query " << q;
    }
}

}  // namespace
