#pragma once

#include <memory>

#include "foundation/math/Vector2.h"
#include "geometry/collision/CollisionObject.h"

namespace Project {
namespace Spatial {
class ShapeList;
}  // namespace Spatial

namespace Collision {

// A collision object built from copies of shapes, typically the solid
// entries of a shape list, placed relative to a position that moves with
// them.
class ListCollisionObject : public CollisionObject {
public:
    // Position (0, 0).
    explicit ListCollisionObject(LayerSet layers);

    const Math::Vector2& getPosition() const { return position; }
    // Adds a copy of shape moved by offset + position.
    void addShapeCopy(const Spatial::SpatialObject2D& shape, const Math::Vector2& offset);
    // addShapeCopy of every solid entry's shape, in entry order.
    void addShapeList(const Spatial::ShapeList& list, const Math::Vector2& offset);
    // The same for a list that may be gone; nothing then.
    void addSharedShapeList(const std::weak_ptr<const Spatial::ShapeList>& list, const Math::Vector2& offset);
    // The first shape in address order; empty without shapes.
    std::shared_ptr<const Spatial::SpatialObject2D> getFirstShape() const;

    // Moves every shape, and the position, by offset. Each shape re-files
    // itself in every collision space.
    void translate(const Math::Vector2& offset);
    void setPosition(const Math::Vector2& newPosition);

private:
    Math::Vector2 position;
};

}  // namespace Collision
}  // namespace Project
