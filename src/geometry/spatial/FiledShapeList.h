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
//
// The addresses, the bounds and the references lie in three arrays of their
// own: a walk reads the bounds of every shape but the rest only of those that
// pass, so packed together the bounds of a node share a few cache lines.
class FiledShapeList {
public:
    struct Entry {
        const SpatialObject2D* shape;
        std::weak_ptr<SpatialObject2D> reference;
        FiledBounds bounds;
    };

    FiledShapeList();

    std::uint32_t size() const { return static_cast<std::uint32_t>(shapes.size()); }
    bool isEmpty() const { return shapes.empty(); }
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
    // The index of the shape, or of the first entry after it.
    std::size_t find(const SpatialObject2D* shape) const;
    // The shape's own rules agree, once its filed bounds allowed a match.
    bool matches(std::size_t index, const ShapeQuery& query) const;

    // One entry per index in each.
    std::vector<FiledBounds> bounds;
    std::vector<std::weak_ptr<SpatialObject2D>> references;
    std::vector<const SpatialObject2D*> shapes;
};

}  // namespace Spatial
}  // namespace Project
