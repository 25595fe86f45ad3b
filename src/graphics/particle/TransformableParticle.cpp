/*
 * Keeps a particle's own transform and the rates at which its scale and rotation change, drawn
 * once from the type and applied on each update.
 */
#include "graphics/particle/TransformableParticle.h"

#include "graphics/particle/TransformableParticleType.h"

namespace Project {
namespace Particle {

TransformableParticle::TransformableParticle(const TransformableParticleType& type)
    : transform(), rotationRate(), scaleRate() {
    transform.setScale(type.randomScale());
    transform.setRotation(type.randomRotation());
    rotationRate = type.randomRotationRate();
    scaleRate = type.randomScaleRate();
}

void TransformableParticle::update(const Timing::Time& dt) {
    double seconds = dt.getSeconds();
    // Growth is linear: scale (1, 1), rate (0.5, 0.5) and dt 0.2 s give (1.1, 1.1). Zero rates
    // skip the work.
    if (!scaleRate.isZero()) transform.setScale(transform.getScale() + scaleRate * seconds);
    if (rotationRate.radians() != 0.0) transform.rotate(rotationRate * seconds);
}

}  // namespace Particle
}  // namespace Project
