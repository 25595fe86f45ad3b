#pragma once

#include <cstdint>
#include <memory>

#include "graphics/particle/BaseParticle.h"
#include "graphics/particle/TransformableParticle.h"

namespace Project {
namespace Particle {

class SpriteArrayParticleType;

// The particle of a sprite-array type: a moving particle with its own
// transform and one sprite of its type's array.
class SpriteArrayParticle : public BaseParticle, public TransformableParticle {
public:
    // A random direction of the type; when the type aligns its particles to
    // their motion, the start rotation is the direction of the velocity.
    // The type must not be empty.
    SpriteArrayParticle(const std::shared_ptr<SpriteArrayParticleType>& type, const Math::Vector2& position);
    // A direction near angle; never aligned to the motion.
    SpriteArrayParticle(const std::shared_ptr<SpriteArrayParticleType>& type, const Math::Vector2& position,
                        const Math::Angle& angle);

    // Moves, then grows and turns.
    void update(const Timing::Time& dt, const ParticleLayer& layer, const ParticleObject& object) override;

    int32_t getFrameIndex() const { return frameIndex; }

private:
    int32_t frameIndex;
};

}  // namespace Particle
}  // namespace Project
