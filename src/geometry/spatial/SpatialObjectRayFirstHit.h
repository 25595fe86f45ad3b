#pragma once

#include <memory>

#include "foundation/math/Ray2D.h"
#include "foundation/math/RayHit2D.h"
#include "foundation/misc/ConstWeakOperator.h"

namespace Project {
namespace Spatial {

class SpatialObject2D;

// Casts its own copy of a ray at every shape it is offered and keeps the
// closest hit. Each better hit shortens the ray to it (sets its maximum), so
// that later shapes, and the cells of a pruning container, are tested only up
// to the best hit so far. An equal hit does not replace an earlier one.
//
// Offered a shape as non-const it remembers both references; offered a const
// shape it remembers only the const one.
class SpatialObjectRayFirstHit : public Misc::ConstWeakOperator<SpatialObject2D> {
public:
    explicit SpatialObjectRayFirstHit(const Math::Ray2D& ray);

    void applyWeak(const std::weak_ptr<SpatialObject2D>& object) override;
    void applyConst(std::weak_ptr<const SpatialObject2D> object) override;

    // A miss until a shape was hit.
    const Math::RayHit2D& getHit() const;
    // The ray, shortened to the best hit.
    const Math::Ray2D& getRay() const;
    // Empty when nothing was hit or the hit shape was offered as const.
    std::weak_ptr<SpatialObject2D> getObject() const;
    std::weak_ptr<const SpatialObject2D> getConstObject() const;
    // Shapes offered, hit or not.
    int getVisitCount() const;

private:
    // Casts at the shape; true when the hit is the new best.
    bool castAt(const SpatialObject2D& shape);

    Math::RayHit2D hit;
    Math::Ray2D ray;
    std::weak_ptr<SpatialObject2D> object;
    std::weak_ptr<const SpatialObject2D> constObject;
    int visitCount;
};

}  // namespace Spatial
}  // namespace Project
