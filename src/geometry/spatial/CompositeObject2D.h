#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/List.h"
#include "foundation/iterator/Iterator.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/SpatialSet.h"

namespace Project {
namespace Spatial {

// A shape made of any number of member shapes (type code 9): a point belongs
// to it when it belongs to a member. A shape list of several entries becomes
// one composite.
//
// The composite owns its members, each a copy made when it was added, so
// changing the shape passed to addMember leaves the composite as it was. The
// members are also indexed in a set, through which ray casts and nearest-point
// questions are answered; walks over the members go in that set's order
// (ascending address).
//
// Changes made through the composite (translate, addMember, clearMembers) run
// in one update bracket of the composite, so containers holding it re-file it.
// Mirroring does nothing and the area is 0 (the defaults). Without members the
// bounds and the centre are 0 and nothing is contained, hit or near.
class CompositeObject2D : public SpatialObject2D {
public:
    CompositeObject2D();
    // Copies of the other's members.
    CompositeObject2D(const CompositeObject2D& other);
    // Replaces the members by copies of the other's, in one update bracket.
    CompositeObject2D& operator=(const CompositeObject2D& other);
    ~CompositeObject2D() override;

    // Adds a copy of the shape; the caller keeps its own. Always true.
    bool addMember(const SpatialObject2D& shape);
    void clearMembers();
    std::uint32_t getMemberCount() const;
    // The members, as weak references, in the index's order.
    Iterator::Iterator<std::weak_ptr<SpatialObject2D>> getMembers() const;

    double getMin(int axis) const override;
    double getMax(int axis) const override;
    double getMinX() const override;
    double getMinY() const override;
    double getMaxX() const override;
    double getMaxY() const override;
    // The mean of the members' centres (not the centre of the bounds).
    Math::Vector2 getCenter() const override;
    void translate(const Math::Vector2& offset) override;
    // Some member meets the other shape.
    bool intersects(const SpatialObject2D& other) const override;
    // Some single member contains the other shape: a shape covered only by
    // several members together is not contained.
    bool contains(const SpatialObject2D& other) const override;
    bool containsPoint(const Math::Vector2& point) const override;
    // The nearest member's closest point: the point itself when a member
    // contains it; (0, 0) without members.
    Math::Vector2 closestBoundaryPoint(const Math::Vector2& point) const override;
    // The smallest over the members; infinite without members.
    double squaredDistanceFrom(const SpatialObject2D& other) const override;
    // The nearest hit among the members' own ray casts.
    Math::RayHit2D castRay(const Math::Ray2D& ray) const override;
    Math::RayHit2D castRayOutside(const Math::Ray2D& ray) const override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    // A composite of the sweeps of every member.
    std::unique_ptr<SpatialObject2D> sweep(const Math::Vector2& motion) const override;
    SpatialType getType() const override;

private:
    Container::List<std::shared_ptr<SpatialObject2D>> members;
    // Tracking, so that a member's own teardown takes it out.
    SpatialSet memberIndex;
};

}  // namespace Spatial
}  // namespace Project
