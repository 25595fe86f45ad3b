#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "foundation/misc/WeakOperator.h"

namespace Project {
namespace Spatial {

class SpatialObject2D;

// Collects, from the shapes it is offered, the one nearest to a point:
// measured to the shape's closest point, which is the point itself when the
// shape contains it (distance 0). The first shape offered wins a tie, so the
// result of a walk depends on the container's order only among equals.
//
// Pruning containers read the best distance so far to skip what lies farther.
class SpatialObjectNearest : public Misc::WeakOperator<SpatialObject2D> {
public:
    explicit SpatialObjectNearest(const Math::Vector2& point);

    void applyWeak(const std::weak_ptr<SpatialObject2D>& object) override;

    bool hasResult() const;
    const Math::Vector2& getPoint() const;
    // Distance to the best shape so far; meaningless before a result.
    double getDistance() const;
    double getSquaredDistance() const;
    // The best shape's point closest to the query point.
    const Math::Vector2& getBestPoint() const;
    std::weak_ptr<SpatialObject2D> getObject() const;
    // Shapes offered, found or not.
    int getVisitCount() const;

private:
    bool found;
    Math::Vector2 point;
    std::weak_ptr<SpatialObject2D> object;
    double squaredDistance;
    Math::Vector2 bestPoint;
    int visitCount;
};

}  // namespace Spatial
}  // namespace Project
