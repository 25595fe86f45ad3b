#pragma once

#include <memory>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Particle {

class BaseParticleType;
class ParticleLayer;
class ParticleObject;

// One particle moving in a straight line (or a parabola, with acceleration)
// from where it was spawned. Its start velocity and acceleration point the
// same way: a random direction of its type, or one near a direction the
// spawning code gives.
class BaseParticle {
public:
    // A direction from the type's own range.
    BaseParticle(const std::shared_ptr<BaseParticleType>& type, const Math::Vector2& position);
    // A direction near angle, within the type's given-angle spread.
    BaseParticle(const std::shared_ptr<BaseParticleType>& type, const Math::Vector2& position,
                 const Math::Angle& angle);
    virtual ~BaseParticle();

    // Moves the particle by dt (seconds taken from the time). The layer and
    // the particle's object give subclasses the particle's age.
    virtual void update(const Timing::Time& dt, const ParticleLayer& layer, const ParticleObject& object);
    // Where it is drawn.
    virtual Math::Vector2 getPosition() const;

    const std::shared_ptr<BaseParticleType>& getType() const { return type; }
    const Math::Vector2& getVelocity() const { return velocity; }
    const Math::Vector2& getAcceleration() const { return acceleration; }
    // Scales the motion drawn at birth, velocity and acceleration alike (0
    // holds the particle still).
    void multiplyMotion(double factor);

protected:
    // velocity = direction * a random speed; acceleration = direction * a
    // random acceleration (speed drawn first).
    void initMotion(const Math::Vector2& direction);

private:
    std::shared_ptr<BaseParticleType> type;
    Math::Vector2 position;
    Math::Vector2 velocity;      // world units per second
    Math::Vector2 acceleration;  // world units per second squared
};

}  // namespace Particle
}  // namespace Project
