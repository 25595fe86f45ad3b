#pragma once

#include <memory>

#include "graphics/particle/BaseParticle.h"

namespace Project {
namespace Spatial {
class PerimeterParameterizable;
class ShapeList;
class SpatialObject2D;
}  // namespace Spatial

namespace Particle {

// A particle that runs once around the outline of a shape during its life
// while its own position drifts like any particle's (flames licking around
// a zone's outline).
class PerimeterParticle : public BaseParticle {
public:
    // Zero offset, no shape.
    PerimeterParticle(const std::shared_ptr<BaseParticleType>& type, const Math::Vector2& position);

    // Takes a random entry's shape, shared with the list, when that shape
    // can be walked along its outline; otherwise the particle has no shape.
    // An empty list changes nothing.
    void setShapeFromList(const Spatial::ShapeList& list);
    bool hasShape() const { return perimeter != nullptr; }

    // The offset becomes the outline point at the particle's age fraction;
    // then the particle moves as usual.
    void update(const Timing::Time& dt, const ParticleLayer& layer, const ParticleObject& object) override;
    // The position plus the offset along the outline.
    Math::Vector2 getPosition() const override;

private:
    Math::Vector2 offset;
    // Keeps the shape alive; perimeter points into it (null without shape).
    std::shared_ptr<const Spatial::SpatialObject2D> shape;
    const Spatial::PerimeterParameterizable* perimeter;
};

}  // namespace Particle
}  // namespace Project
