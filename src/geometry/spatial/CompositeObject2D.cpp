/*
 * Implements a shape made of owned copies of other shapes. Each member lives both in a list of
 * shared pointers and in a spatial index over the same objects. Bounds, centre, distance and sweep
 * walk the index through weak references, and containment and translation walk the list. Ray,
 * intersection and nearest-point queries are answered by the index. Each change is made inside
 * beginUpdate/endUpdate. getMembers hands out a snapshot of weak references that remains valid
 * while the composite changes.
 */
#include "geometry/spatial/CompositeObject2D.h"

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/container/Vector.h"
#include "geometry/spatial/SpatialRelation.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

typedef std::weak_ptr<SpatialObject2D> MemberReference;

namespace {

// Runs a function on every live member that a walk of the index offers.
template <typename Function>
class MemberVisitor : public SpatialOperator {
public:
    explicit MemberVisitor(Function function) : function(function) {}

    // A member whose reference has expired is skipped, not visited.
    void applyWeak(const MemberReference& object) override {
        if (std::shared_ptr<SpatialObject2D> member = object.lock()) function(*member);
    }

private:
    Function function;
};

template <typename Function>
void forEachMember(const SpatialSet& index, Function function) {
    MemberVisitor<Function> visitor(function);
    index.forEach(visitor);
}

// Walks a snapshot of weak references that it owns, so that the walk does not
// depend on the composite staying unchanged.
class MemberSnapshotIterator : public Iterator::SubIterator<MemberReference> {
public:
    explicit MemberSnapshotIterator(std::shared_ptr<const std::vector<MemberReference>> items,
                                    std::size_t position = 0)
        : items(items), position(position), current() {}

    // The snapshot is shared, so a clone walks the same items from its own position onward.
    bool hasNext() const override { return position < items->size(); }

    MemberReference& next() override {
        current = (*items)[position++];
        return current;
    }

    Iterator::SubIterator<MemberReference>* clone() const override {
        return new MemberSnapshotIterator(items, position);
    }

private:
    std::shared_ptr<const std::vector<MemberReference>> items;
    std::size_t position;
    MemberReference current;
};

}  // namespace

CompositeObject2D::CompositeObject2D() = default;

// Each member is cloned again through addMember, so the copy shares no shapes with the original.
CompositeObject2D::CompositeObject2D(const CompositeObject2D& other) : SpatialObject2D(other) {
    forEachMember(other.memberIndex, [this](const SpatialObject2D& member) { addMember(member); });
}

CompositeObject2D& CompositeObject2D::operator=(const CompositeObject2D& other) {
    if (this == &other) return *this;
    beginUpdate();
    clearMembers();
    forEachMember(other.memberIndex, [this](const SpatialObject2D& member) { addMember(member); });
    endUpdate();
    return *this;
}

CompositeObject2D::~CompositeObject2D() {
    removeFromAllContainers();
    // The object is detached from its containers before its members are released.
    clearMembers();
}

bool CompositeObject2D::addMember(const SpatialObject2D& shape) {
    beginUpdate();
    // The composite stores its own clone, so later changes to the passed shape do not reach it.
    std::shared_ptr<SpatialObject2D> member(shape.clone());
    members.pushBack(member);
    memberIndex.add(member);
    endUpdate();
    return true;
}

void CompositeObject2D::clearMembers() {
    beginUpdate();
    memberIndex.clear();
    members.clear();
    endUpdate();
}

std::uint32_t CompositeObject2D::getMemberCount() const { return members.size(); }

Iterator::Iterator<MemberReference> CompositeObject2D::getMembers() const {
    Container::Vector<MemberReference> collected;
    // The references are copied into a vector the iterator owns. Adding or clearing members
    // afterwards leaves the walk intact, and references to members released since then come back
    // expired.
    memberIndex.appendAllObjects(&collected);
    std::shared_ptr<std::vector<MemberReference>> items(new std::vector<MemberReference>());
    for (std::uint32_t i = 0; i < collected.size(); ++i) items->push_back(collected.get(i));
    return Iterator::Iterator<MemberReference>(new MemberSnapshotIterator(items));
}

double CompositeObject2D::getMin(int axis) const {
    bool first = true;
    double result = 0.0;
    forEachMember(memberIndex, [&](const SpatialObject2D& member) {
        double value = member.getMin(axis);
        // The first member seeds the result. A composite with no members reports 0 on every axis.
        result = first ? value : std::fmin(result, value);
        first = false;
    });
    return result;
}

double CompositeObject2D::getMax(int axis) const {
    bool first = true;
    double result = 0.0;
    forEachMember(memberIndex, [&](const SpatialObject2D& member) {
        double value = member.getMax(axis);
        result = first ? value : std::fmax(result, value);
        first = false;
    });
    return result;
}

double CompositeObject2D::getMinX() const { return getMin(0); }

double CompositeObject2D::getMinY() const { return getMin(1); }

double CompositeObject2D::getMaxX() const { return getMax(0); }

double CompositeObject2D::getMaxY() const { return getMax(1); }

Vector2 CompositeObject2D::getCenter() const {
    if (members.isEmpty()) return Vector2();
    Vector2 sum;
    forEachMember(memberIndex, [&sum](const SpatialObject2D& member) { sum += member.getCenter(); });
    // An empty composite is at the origin. Otherwise, the result is the plain average of member
    // centres, with no weighting by size.
    return sum / members.size();
}

void CompositeObject2D::translate(const Vector2& offset) {
    beginUpdate();
    for (const std::shared_ptr<SpatialObject2D>& member : members) member->translate(offset);
    endUpdate();
}

bool CompositeObject2D::intersects(const SpatialObject2D& other) const {
    return memberIndex.queryAny(other, Intersects);
}

bool CompositeObject2D::contains(const SpatialObject2D& other) const {
    // Stops at the first member that contains the shape.
    for (const std::shared_ptr<SpatialObject2D>& member : members) {
        // Each member is tested alone, so a shape spread over two members is not reported as
        // contained.
        if (member->contains(other)) return true;
    }
    return false;
}

bool CompositeObject2D::containsPoint(const Vector2& point) const {
    for (const std::shared_ptr<SpatialObject2D>& member : members) {
        if (member->containsPoint(point)) return true;
    }
    return false;
}

Vector2 CompositeObject2D::closestBoundaryPoint(const Vector2& point) const {
    SpatialObjectNearest nearest = memberIndex.nearest(point);
    // With no members, the origin is returned.
    return nearest.hasResult() ? nearest.getBestPoint() : Vector2();
}

double CompositeObject2D::squaredDistanceFrom(const SpatialObject2D& other) const {
    // Member by member: a member is a smaller shape than the composite, so the
    // question cannot come back here undivided.
    double best = std::numeric_limits<double>::infinity();
    forEachMember(memberIndex, [&](const SpatialObject2D& member) {
        // Once a member touches the shape, the best is 0 and no more member distances are
        // computed. With no members, the result stays infinite.
        if (best > 0.0) best = std::fmin(best, member.squaredDistanceFrom(other));
    });
    return best;
}

Math::RayHit2D CompositeObject2D::castRay(const Math::Ray2D& ray) const {
    return memberIndex.firstHit(ray).getHit();
}

Math::RayHit2D CompositeObject2D::castRayOutside(const Math::Ray2D& ray) const {
    // This uses the same index first hit as castRay, so a ray starting inside a member is handled
    // as castRay handles it.
    return memberIndex.firstHit(ray).getHit();
}

std::unique_ptr<SpatialObject2D> CompositeObject2D::clone() const {
    return std::unique_ptr<SpatialObject2D>(new CompositeObject2D(*this));
}

std::unique_ptr<SpatialObject2D> CompositeObject2D::sweep(const Vector2& motion) const {
    std::unique_ptr<CompositeObject2D> result(new CompositeObject2D());
    forEachMember(memberIndex, [&](const SpatialObject2D& member) {
        std::unique_ptr<SpatialObject2D> swept = member.sweep(motion);
        // Each member's swept shape is cloned into the result. A null sweep is skipped, and a
        // circle member adds a nested composite.
        if (swept) result->addMember(*swept);
    });
    return result;
}

SpatialType CompositeObject2D::getType() const { return TypeComposite; }

}  // namespace Spatial
}  // namespace Project
