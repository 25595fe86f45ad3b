#pragma once

#include <memory>

#include "foundation/misc/WeakFilter.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Collision {

// A filter that judges the collision objects behind shapes. Subclasses (fire
// ignition, activation, arrows) decide on the object; used as a shape filter
// in a collision query, it passes a shape's owning object to that decision,
// and rejects shapes that no collision object holds.
class CollisionObjectFilter : public Misc::WeakFilter<CollisionObject>,
                              public Misc::WeakFilter<Spatial::SpatialObject2D> {
public:
    // The decision on a collision object, left to subclasses.
    bool accepts(const std::weak_ptr<CollisionObject>& object) override = 0;
    bool accepts(const std::weak_ptr<Spatial::SpatialObject2D>& shape) override;
};

}  // namespace Collision
}  // namespace Project
