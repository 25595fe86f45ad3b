#pragma once

// Small helpers shared by the collision tests: layers by bare number, an
// operator that records the shapes it meets, filters built from a test's own
// predicate, and the count of shapes filed on a layer.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "foundation/misc/WeakFilter.h"
#include "foundation/misc/WeakOperator.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/collision/CollisionObjectFilter.h"
#include "geometry/spatial/SpatialContainer2D.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace CollisionTest {

using Project::Collision::CollisionObject;
using Project::Spatial::SpatialObject2D;

// A space's layers by number: the tests use layers the game world has no
// name for, up to 63 and beyond.
inline Project::Collision::CollisionLayer numbered(unsigned layer) {
    return static_cast<Project::Collision::CollisionLayer>(layer);
}

// Counts how often each shape was met.
class ShapeRecorder : public Project::Misc::WeakOperator<SpatialObject2D> {
public:
    void applyWeak(const std::weak_ptr<SpatialObject2D>& shape) override { ++met[shape.lock().get()]; }

    std::map<const SpatialObject2D*, int> met;
};

class ShapePredicateFilter : public Project::Misc::WeakFilter<SpatialObject2D> {
public:
    explicit ShapePredicateFilter(std::function<bool(const SpatialObject2D&)> test) : test(test) {}
    bool accepts(const std::weak_ptr<SpatialObject2D>& shape) override {
        std::shared_ptr<SpatialObject2D> live = shape.lock();
        return live && test(*live);
    }

private:
    std::function<bool(const SpatialObject2D&)> test;
};

class ObjectPredicateFilter : public Project::Collision::CollisionObjectFilter {
public:
    explicit ObjectPredicateFilter(std::function<bool(const CollisionObject&)> test) : test(test) {}
    using CollisionObjectFilter::accepts;
    bool accepts(const std::weak_ptr<CollisionObject>& object) override {
        std::shared_ptr<CollisionObject> live = object.lock();
        return live && test(*live);
    }

private:
    std::function<bool(const CollisionObject&)> test;
};

// The number of shapes filed on the layer; 0 for a layer without container.
inline std::uint32_t filed(const Project::Collision::CollisionManager& manager, unsigned layer) {
    const Project::Spatial::SpatialContainer2D* container = manager.getLayerContainer(numbered(layer));
    return container ? container->size() : 0;
}

}  // namespace CollisionTest
