#pragma once

#include "foundation/math/Angle.h"
#include "foundation/math/Transform2D.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Particle {

class TransformableParticleType;

// The placement of a particle drawn with a transform: a scale and rotation
// drawn from its type at birth, growing and turning at rates also drawn at
// birth.
class TransformableParticle {
public:
    // Scale, then rotation, then rotation rate, then scale rate, each drawn
    // from the type in that order.
    explicit TransformableParticle(const TransformableParticleType& type);

    // Grows the scale by scaleRate * dt and turns by rotationRate * dt
    // (seconds).
    void update(const Timing::Time& dt);

    const Math::Transform2D& getTransform() const { return transform; }
    void setTransformRotation(const Math::Angle& rotation) { transform.setRotation(rotation); }
    // Draws it larger or smaller about its position.
    void multiplyGlobalScale(double factor) { transform.multiplyGlobalScale(factor); }
    const Math::AngleDelta& getRotationRate() const { return rotationRate; }
    const Math::Vector2& getScaleRate() const { return scaleRate; }

private:
    Math::Transform2D transform;
    Math::AngleDelta rotationRate;  // radians per second
    Math::Vector2 scaleRate;        // per second
};

}  // namespace Particle
}  // namespace Project
