/*
 * Builds a collision object from translated clones of shapes and moves them as one rigid group. It
 * tracks the group's position so later copies are placed relative to it.
 */
#include "geometry/collision/ListCollisionObject.h"

#include "geometry/spatial/ShapeList.h"

namespace Project {
namespace Collision {

using Spatial::SpatialObject2D;

ListCollisionObject::ListCollisionObject(LayerSet layers) : CollisionObject(layers) {}

void ListCollisionObject::addShapeCopy(const SpatialObject2D& shape, const Math::Vector2& offset) {
    std::shared_ptr<SpatialObject2D> copy(shape.clone());
    // The copy is moved before addShape files it, so it enters the collision spaces already in
    // place; with position (10, 0) and offset (2, 3) it lands at the original plus (12, 3).
    copy->translate(offset + position);
    addShape(copy);
}

void ListCollisionObject::addShapeList(const Spatial::ShapeList& list, const Math::Vector2& offset) {
    for (std::uint32_t i = 0; i < list.getEntryCount(); ++i) {
        const SpatialObject2D* shape = list.getShape(i);
        // Null shapes and non-solid entries are skipped.
        if (shape && list.getEntry(i).solid) addShapeCopy(*shape, offset);
    }
}

void ListCollisionObject::addSharedShapeList(const std::weak_ptr<const Spatial::ShapeList>& list,
                                             const Math::Vector2& offset) {
    std::shared_ptr<const Spatial::ShapeList> live = list.lock();
    if (live) addShapeList(*live, offset);
}

std::shared_ptr<const SpatialObject2D> ListCollisionObject::getFirstShape() const {
    const ShapeMap& shapes = getShapeMap();
    if (shapes.isEmpty()) return std::shared_ptr<const SpatialObject2D>();
    return shapes.begin()->second;
}

void ListCollisionObject::translate(const Math::Vector2& offset) {
    const ShapeMap& shapes = getShapeMap();
    for (ShapeMap::ConstPosition it = shapes.begin(); it != shapes.end(); ++it) it->second->translate(offset);
    // The position moves with the shapes, so copies added later line up with them.
    position += offset;
}

// Objects that follow a body set their position every step, asleep or not:
// where nothing moved there is nothing to carry along.
void ListCollisionObject::setPosition(const Math::Vector2& newPosition) {
    if (newPosition == position) return;
    // Example: from position (10, 0), setPosition((12, 5)) translates everything by (2, 5).
    translate(newPosition - position);
}

}  // namespace Collision
}  // namespace Project
