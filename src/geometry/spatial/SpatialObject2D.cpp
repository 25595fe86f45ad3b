#include "geometry/spatial/SpatialObject2D.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "foundation/math/GeometryHelpers.h"
#include "geometry/spatial/BaseConvexPolygon2D.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialContainer2D.h"
#include "geometry/spatial/SpatialObjectInheritor.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/VertexSequence.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

namespace {

// The questions that the base has handed to the other shape and that are not
// answered yet, innermost first. A question that comes back for a pair already
// waiting would be handed back and forth for ever, so it is answered from the
// outlines instead.
enum ExchangeKind { DistanceExchange, IntersectionExchange };

struct PendingExchange {
    ExchangeKind kind;
    const SpatialObject2D* first;
    const SpatialObject2D* second;
    const PendingExchange* outer;
};

const PendingExchange* pendingExchanges = nullptr;

bool isPending(ExchangeKind kind, const SpatialObject2D* a, const SpatialObject2D* b) {
    for (const PendingExchange* p = pendingExchanges; p; p = p->outer) {
        if (p->kind != kind) continue;
        if ((p->first == a && p->second == b) || (p->first == b && p->second == a)) return true;
    }
    return false;
}

// Enters a pair in the pending list for the lifetime of the scope.
class PendingScope {
public:
    PendingScope(ExchangeKind kind, const SpatialObject2D* first, const SpatialObject2D* second)
        : exchange{kind, first, second, pendingExchanges} {
        pendingExchanges = &exchange;
    }
    ~PendingScope() { pendingExchanges = exchange.outer; }
    PendingScope(const PendingScope&) = delete;
    PendingScope& operator=(const PendingScope&) = delete;

private:
    PendingExchange exchange;
};

// The edges of a shape that is a chain or ring of segments; null for shapes
// without edges (points, circles, shapes made of other shapes).
const VertexSequence* edgesOf(const SpatialObject2D& shape) {
    const VertexSequence* sequence = dynamic_cast<const VertexSequence*>(&shape);
    return sequence && sequence->getEdgeCount() > 0 ? sequence : nullptr;
}

// Alternating nearest-point steps between two outlines stop after this many
// rounds even when they still improve (they converge quickly for convex
// outlines; the bound only keeps the walk finite).
const int outlineWalkRounds = 16;

const SpatialObjectInheritor* asInheritor(const SpatialObject2D& shape) {
    if (shape.getType() != TypeInheritor) return nullptr;
    return dynamic_cast<const SpatialObjectInheritor*>(&shape);
}

}  // namespace

SpatialObject2D::SpatialObject2D() : updateDepth(0), owner(nullptr) {}

SpatialObject2D::SpatialObject2D(const SpatialObject2D&) : updateDepth(0), owner(nullptr) {}

SpatialObject2D& SpatialObject2D::operator=(const SpatialObject2D&) { return *this; }

SpatialObject2D::~SpatialObject2D() = default;

double SpatialObject2D::getMin(int axis) const { return axis == 0 ? getMinX() : getMinY(); }

double SpatialObject2D::getMax(int axis) const { return axis == 0 ? getMaxX() : getMaxY(); }

double SpatialObject2D::getWidth() const { return getMaxX() - getMinX(); }

double SpatialObject2D::getHeight() const { return getMaxY() - getMinY(); }

double SpatialObject2D::getExtent(int axis) const { return axis == 0 ? getWidth() : getHeight(); }

Vector2 SpatialObject2D::getPosition() const { return getCenter(); }

void SpatialObject2D::setCenter(const Vector2& point) { translate(point - getCenter()); }

void SpatialObject2D::setPosition(const Vector2& point) { translate(point - getPosition()); }

double SpatialObject2D::getArea() const { return 0.0; }

void SpatialObject2D::mirrorX(double) {}

void SpatialObject2D::mirrorY(double) {}

bool SpatialObject2D::intersects(const SpatialObject2D& other) const {
    // An inheritor stands for its held shape.
    if (const SpatialObjectInheritor* proxy = asInheritor(other)) return intersects(proxy->getHeldShape());
    if (isPending(IntersectionExchange, this, &other)) return outlinesMeet(other);
    PendingScope scope(IntersectionExchange, this, &other);
    return other.intersects(*this);
}

bool SpatialObject2D::contains(const SpatialObject2D& other) const {
    switch (other.getType()) {
        case TypeVertex:
            return containsPoint(other.getCenter());
        case TypeLineSegment: {
            const LineSegment2D* segment = dynamic_cast<const LineSegment2D*>(&other);
            return segment && containsPoint(segment->getStart()) && containsPoint(segment->getEnd());
        }
        case TypeAlignedBox:
        case TypeOrientedBox:
        case TypeTriangle:
        case TypePolygon: {
            const BaseConvexPolygon2D* polygon = dynamic_cast<const BaseConvexPolygon2D*>(&other);
            if (!polygon) return false;
            const VertexSequence& vertices = *polygon;
            for (std::uint32_t i = 0; i < vertices.getVertexCount(); ++i) {
                if (!containsPoint(vertices.getVertex(i))) return false;
            }
            return true;
        }
        case TypeComposite: {
            // Every member inside; a composite without members is contained.
            const CompositeObject2D* composite = dynamic_cast<const CompositeObject2D*>(&other);
            if (!composite) return false;
            Iterator::Iterator<std::weak_ptr<SpatialObject2D>> members = composite->getMembers();
            while (members.hasNext()) {
                std::shared_ptr<SpatialObject2D> member = members.next().lock();
                if (member && !contains(*member)) return false;
            }
            return true;
        }
        case TypeInheritor: {
            const SpatialObjectInheritor* proxy = asInheritor(other);
            return proxy && contains(proxy->getHeldShape());
        }
        default:
            // Circles, strips and curves: shapes that can hold them say so
            // themselves.
            return false;
    }
}

SpatialObjectRelation SpatialObject2D::getRelation(const SpatialObject2D& other) const {
    if (other.getType() == TypeVertex) {
        return containsPoint(other.getCenter()) ? RelationContains : RelationApart;
    }
    if (const SpatialObjectInheritor* proxy = asInheritor(other)) return getRelation(proxy->getHeldShape());
    if (contains(other)) return RelationContains;
    if (intersects(other)) return RelationIntersects;
    return RelationApart;
}

double SpatialObject2D::distanceToPoint(const Vector2& point, bool toSurface) const {
    if (!toSurface) return point.distanceTo(getCenter());
    if (containsPoint(point)) return 0.0;
    return std::sqrt(squaredDistanceToPoint(point, true));
}

double SpatialObject2D::squaredDistanceToPoint(const Vector2& point, bool toSurface) const {
    if (!toSurface) return point.distanceSquaredTo(getCenter());
    if (containsPoint(point)) return 0.0;
    return point.distanceSquaredTo(closestBoundaryPoint(point));
}

Vector2 SpatialObject2D::closestPoint(const Vector2& point) const {
    return containsPoint(point) ? point : closestBoundaryPoint(point);
}

double SpatialObject2D::distanceTo(const SpatialObject2D& other, bool toSurface) const {
    return std::sqrt(squaredDistanceTo(other, toSurface));
}

double SpatialObject2D::squaredDistanceTo(const SpatialObject2D& other, bool toSurface) const {
    if (!toSurface) return getCenter().distanceSquaredTo(other.getCenter());
    if (intersects(other)) return 0.0;
    return squaredDistanceFrom(other);
}

double SpatialObject2D::squaredDistanceFrom(const SpatialObject2D& other) const {
    if (isPending(DistanceExchange, this, &other)) return squaredDistanceBetweenOutlines(other);
    PendingScope scope(DistanceExchange, this, &other);
    return other.squaredDistanceFrom(*this);
}

double SpatialObject2D::squaredDistanceBetweenOutlines(const SpatialObject2D& other) const {
    // Neither shape measures the other's kind. Two chains of edges are
    // measured edge against edge, exactly.
    const VertexSequence* mine = edgesOf(*this);
    const VertexSequence* theirs = edgesOf(other);
    if (mine && theirs) {
        double best = std::numeric_limits<double>::infinity();
        for (std::uint32_t i = 0; i < mine->getEdgeCount(); ++i) {
            LineSegment2D a = mine->getEdge(i);
            for (std::uint32_t j = 0; j < theirs->getEdgeCount(); ++j) {
                LineSegment2D b = theirs->getEdge(j);
                best = std::fmin(best, Math::segmentDistanceSquared(a.getStart(), a.getEnd(),
                                                                    b.getStart(), b.getEnd()));
            }
        }
        return best;
    }
    // Otherwise walk from outline to outline by nearest points, from this
    // shape's centre, while the gap shrinks: exact for a point-like partner,
    // otherwise an upper bound that the steps bring close to the true gap of
    // convex outlines.
    Vector2 onOther = other.closestBoundaryPoint(getCenter());
    Vector2 onThis = closestBoundaryPoint(onOther);
    double best = onThis.distanceSquaredTo(onOther);
    for (int round = 0; round < outlineWalkRounds && best > 0.0; ++round) {
        Vector2 nextOther = other.closestBoundaryPoint(onThis);
        Vector2 nextThis = closestBoundaryPoint(nextOther);
        double gap = nextThis.distanceSquaredTo(nextOther);
        if (!(gap < best)) break;
        best = gap;
        onThis = nextThis;
    }
    return best;
}

bool SpatialObject2D::outlinesMeet(const SpatialObject2D& other) const {
    if (squaredDistanceBetweenOutlines(other) == 0.0) return true;
    // Outlines apart: the shapes share a point only when one lies wholly
    // inside the other, and then any point of the inner outline is inside.
    return containsPoint(other.closestBoundaryPoint(getCenter())) ||
           other.containsPoint(closestBoundaryPoint(other.getCenter()));
}

Math::RayHit2D SpatialObject2D::castRay(const Math::Ray2D& ray) const {
    if (ray.hasMin() && containsPoint(ray.pointAt(ray.getMin()))) {
        return Math::RayHit2D(ray.getMin(), ray.pointAt(ray.getMin()), Vector2());
    }
    return castRayOutside(ray);
}

Math::RayHit2D SpatialObject2D::castRayOutside(const Math::Ray2D&) const { return Math::RayHit2D(); }

void SpatialObject2D::beginUpdate() {
    ++updateDepth;
    if (updateDepth > 1 || containers.isEmpty()) return;
    Iterator::Iterator<SpatialContainer2D*> it = containers.getIterator();
    while (it.hasNext()) it.next()->objectWillChange(this);
}

void SpatialObject2D::endUpdate() {
    assert(updateDepth > 0);
    --updateDepth;
    if (updateDepth != 0 || containers.isEmpty()) return;
    Iterator::Iterator<SpatialContainer2D*> it = containers.getIterator();
    while (it.hasNext()) it.next()->objectChanged(selfReference);
}

bool SpatialObject2D::isUpdating() const { return updateDepth != 0; }

void SpatialObject2D::registerContainer(SpatialContainer2D* container,
                                        const std::weak_ptr<SpatialObject2D>& self) {
    containers.add(container);
    selfReference = self;
}

void SpatialObject2D::unregisterContainer(SpatialContainer2D* container) {
    containers.remove(container);
}

void SpatialObject2D::removeFromAllContainers() {
    if (containers.isEmpty()) return;
    // Each container's remove takes it out of our own set, so walk a copy.
    Container::Set<SpatialContainer2D*> holders(containers);
    Iterator::Iterator<SpatialContainer2D*> it = holders.getIterator();
    while (it.hasNext()) it.next()->remove(this);
}

void SpatialObject2D::setOwner(void* newOwner) { owner = newOwner; }

void* SpatialObject2D::getOwner() const { return owner; }

}  // namespace Spatial
}  // namespace Project
