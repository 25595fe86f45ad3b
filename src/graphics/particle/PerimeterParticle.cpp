/*
 * Gives a particle an extra offset that walks a shape's outline as the particle ages.
 * setShapeFromList picks the shape, update moves the offset to the outline point for the current
 * age fraction, and getPosition adds that offset to the drifting base position. Without a walkable
 * shape the offset stays zero and the particle moves like any other.
 */
#include "graphics/particle/PerimeterParticle.h"

#include "foundation/math/RandomGenerator.h"
#include "geometry/spatial/PerimeterParameterizable.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleObject.h"

namespace Project {
namespace Particle {

PerimeterParticle::PerimeterParticle(const std::shared_ptr<BaseParticleType>& type, const Math::Vector2& position)
    : BaseParticle(type, position), offset(), shape(), perimeter(nullptr) {}

void PerimeterParticle::setShapeFromList(const Spatial::ShapeList& list) {
    uint32_t count = list.getEntryCount();
    if (count == 0) return;
    // A non-empty list always replaces the current shape: an entry without a shape, or one that
    // cannot be walked, leaves the particle with none.
    uint32_t index = static_cast<uint32_t>(Math::randomDraw()) % count;
    std::shared_ptr<const Spatial::SpatialObject2D> entryShape;
    if (list.getEntry(index).shape) entryShape = list.getSharedShape(index);
    const Spatial::PerimeterParameterizable* walkable =
        dynamic_cast<const Spatial::PerimeterParameterizable*>(entryShape.get());
    shape = walkable ? entryShape : std::shared_ptr<const Spatial::SpatialObject2D>();
    perimeter = walkable;
}

void PerimeterParticle::update(const Timing::Time& dt, const ParticleLayer& layer, const ParticleObject& object) {
    if (perimeter) offset = perimeter->pointAtPerimeter(object.getAgeFraction(layer.getTime()));
    BaseParticle::update(dt, layer, object);
}

Math::Vector2 PerimeterParticle::getPosition() const { return BaseParticle::getPosition() + offset; }

}  // namespace Particle
}  // namespace Project
