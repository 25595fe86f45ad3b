/*
 * Forwards each shape a container hands over to drawSpatialObject, with the fill flag fixed at
 * construction; the weak reference is locked first, so an expired shape draws nothing.
 */
#include "graphics/opengl/SpatialObjectDraw.h"

#include "graphics/opengl/ShapeDrawing.h"

namespace Project {
namespace OpenGL {

SpatialObjectDraw::SpatialObjectDraw(bool filled) : filled(filled) {}

void SpatialObjectDraw::applyConst(std::weak_ptr<const Spatial::SpatialObject2D> shape) {
    std::shared_ptr<const Spatial::SpatialObject2D> live = shape.lock();
    if (live) drawSpatialObject(*live, filled);
}

}  // namespace OpenGL
}  // namespace Project
