/*
 * Builds sprite-array particles and advances them: movement comes from BaseParticle, and growth
 * and spin from TransformableParticle, both driven by the same dt.
 */
#include "graphics/particle/SpriteArrayParticle.h"

#include "graphics/particle/SpriteArrayParticleType.h"

namespace Project {
namespace Particle {

SpriteArrayParticle::SpriteArrayParticle(const std::shared_ptr<SpriteArrayParticleType>& type,
                                         const Math::Vector2& position)
    : BaseParticle(type, position), TransformableParticle(*type), frameIndex(type->randomFrameIndex()) {
    // The base classes are built first, so the velocity is already set here, and this overrides
    // the random rotation TransformableParticle drew.
    if (type->isAlignToVelocity()) setTransformRotation(Math::Angle(getVelocity()));
}

SpriteArrayParticle::SpriteArrayParticle(const std::shared_ptr<SpriteArrayParticleType>& type,
                                         const Math::Vector2& position, const Math::Angle& angle)
    : BaseParticle(type, position, angle), TransformableParticle(*type), frameIndex(type->randomFrameIndex()) {}

void SpriteArrayParticle::update(const Timing::Time& dt, const ParticleLayer& layer, const ParticleObject& object) {
    BaseParticle::update(dt, layer, object);
    TransformableParticle::update(dt);
}

}  // namespace Particle
}  // namespace Project
