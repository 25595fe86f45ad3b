#include "graphics/render/RenderableBoundingObject.h"

#include <algorithm>
#include <cmath>

#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/render/Renderable.h"

namespace Project {
namespace Render {

RenderableBoundingObject::RenderableBoundingObject(const std::weak_ptr<Renderable>& renderable)
    : ListCollisionObject(Collision::layerSetOf(Collision::RenderableBoundsLayer)), renderable(renderable) {}

RenderableBoundingObject::~RenderableBoundingObject() { renderable.reset(); }

namespace {

// The room a covering box leaves on each side, as a share of the box's size,
// and at least this many world units.
const double coverSlackShare = 0.25;
const double coverSlackMinimum = 1.0;

}  // namespace

void RenderableBoundingObject::cover(const Spatial::AlignedBox2D& box) {
    if (!std::isfinite(box.getMinX()) || !std::isfinite(box.getMinY()) || !std::isfinite(box.getMaxX()) ||
        !std::isfinite(box.getMaxY())) {
        return;
    }
    if (covering && covering->contains(box)) return;
    std::shared_ptr<Spatial::AlignedBox2D> grown = std::make_shared<Spatial::AlignedBox2D>(box);
    grown->growBy(2.0 * std::max(coverSlackShare * box.getWidth(), coverSlackMinimum),
                  2.0 * std::max(coverSlackShare * box.getHeight(), coverSlackMinimum));
    // Refiled rather than moved in place: the trees file a shape by where
    // it was when it went in.
    if (covering) removeShape(covering.get());
    covering = grown;
    addShape(covering);
}

}  // namespace Render
}  // namespace Project
