#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/container/AbstractContainer.h"
#include "geometry/spatial/FiledBounds.h"
#include "geometry/spatial/SpatialContainer2D.h"

namespace Project {
namespace Spatial {

// One question on its way down a tree: the query shape with its bounds read
// once, the relation and the optional filter.
struct ShapeQuery {
    const SpatialObject2D& shape;
    SpatialRelation relation;
    FiledBounds bounds;
    SpatialFilter* filter;
};

// The shapes one node of a space-partition tree holds itself, each with the
// bounds it was filed by, in ascending address order (the order of a
// SpatialSet). Keeping the bounds beside the references lets a node test and
// skip its shapes without reaching them: only shapes whose bounds meet the
// query's are tested by their own rules, and BoundsOverlap is answered from the
// bounds alone. The tree files a shape again whenever it changes, which keeps
// the bounds current. Not a container of its own: it tracks nothing.
class FiledShapeList {
public:
    struct Entry {
        const SpatialObject2D* shape;
        std::weak_ptr<SpatialObject2D> reference;
        FiledBounds bounds;
    };

    FiledShapeList();

    std::uint32_t size() const;
    bool isEmpty() const;
    // False when the shape is already held.
    bool add(const Entry& entry);
    bool erase(const SpatialObject2D* shape);
    bool contains(const SpatialObject2D* shape) const;
    void clear();
    void appendEntries(std::vector<Entry>& target) const;

    bool queryAny(const ShapeQuery& query) const;
    void query(const ShapeQuery& query, SpatialOperator& op) const;
    void forEach(SpatialOperator& op, SpatialFilter* filter) const;
    // Offers the shapes whose bounds the operator's ray still passes through.
    void offerRay(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const;
    // Offers the shapes whose bounds lie no farther than the best so far.
    void offerNearest(SpatialObjectNearest& op, SpatialFilter* filter) const;

private:
    // The position of the shape, or of the first entry after it.
    std::vector<Entry>::const_iterator find(const SpatialObject2D* shape) const;
    // The filed bounds allow a match.
    bool mayMatch(const Entry& entry, const ShapeQuery& query) const;
    // The shape's own rules agree, once mayMatch did.
    bool matches(const std::weak_ptr<SpatialObject2D>& reference, const ShapeQuery& query) const;

    std::vector<Entry> entries;
};

}  // namespace Spatial
}  // namespace Project
