#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "geometry/collision/CollisionObjectFilter.h"
#include "geometry/physics/FixtureFilter.h"

namespace Project {
namespace TWObject {

// Accepts the activation areas whose activator may be activated now and,
// when asked to, can be seen from a view point: nothing that the block
// filter accepts lies between the view point and the activation point.
class ActivatorCollisionFilter : public Collision::CollisionObjectFilter {
public:
    ActivatorCollisionFilter();
    ~ActivatorCollisionFilter() override;

    using Collision::CollisionObjectFilter::accepts;
    bool accepts(const std::weak_ptr<Collision::CollisionObject>& object) override;

    void setRequireClearLine(bool value) { requireClearLine = value; }
    void setViewPoint(const Math::Vector2& point) { viewPoint = point; }
    // The fixtures that block the view.
    void setBlockFilter(const Physics::FixtureFilter& filter) { blockFilter = filter; }

private:
    bool requireClearLine;
    Math::Vector2 viewPoint;
    Physics::FixtureFilter blockFilter;
};

}  // namespace TWObject
}  // namespace Project
