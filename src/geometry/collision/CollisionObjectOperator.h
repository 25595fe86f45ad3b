#pragma once

#include <memory>

#include "foundation/misc/WeakOperator.h"
#include "geometry/collision/CollisionObject.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Collision {

// Turns the shapes a collision query finds into their collision objects.
// Applied to a shape, it hands the shape's owning object to the object
// operation (which does nothing here; subclasses act on the object); shapes
// that no collision object holds are skipped. With a forwarding target, the
// shapes go to that shape operator instead, untouched.
//
// An object met through several shapes, or on several layers, is passed once
// for each meeting.
class CollisionObjectOperator : public Misc::WeakOperator<Spatial::SpatialObject2D>,
                                public Misc::WeakOperator<CollisionObject> {
public:
    // target: not owned; null for none.
    explicit CollisionObjectOperator(Misc::WeakOperator<Spatial::SpatialObject2D>* target = nullptr);

    void applyWeak(const std::weak_ptr<Spatial::SpatialObject2D>& shape) override;
    void applyWeak(const std::weak_ptr<CollisionObject>& object) override;

    void setTarget(Misc::WeakOperator<Spatial::SpatialObject2D>* newTarget) { target = newTarget; }

private:
    Misc::WeakOperator<Spatial::SpatialObject2D>* target;
};

}  // namespace Collision
}  // namespace Project
