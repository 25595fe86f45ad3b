#include "graphics/render/RenderableBoundingObject.h"

#include "graphics/render/Renderable.h"

namespace Project {
namespace Render {

RenderableBoundingObject::RenderableBoundingObject(const std::weak_ptr<Renderable>& renderable)
    : ListCollisionObject(Collision::layerSetOf(Collision::RenderableBoundsLayer)), renderable(renderable) {}

RenderableBoundingObject::~RenderableBoundingObject() { renderable.reset(); }

}  // namespace Render
}  // namespace Project
