#pragma once

#include <string>

#include "foundation/iterator/Iterator.h"
#include "foundation/math/Angle.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace OpenGL {
class ColorApplier;
}  // namespace OpenGL
namespace Texture {
class BaseTextureBinder;
}  // namespace Texture

namespace Particle {

class ParticleObject;

// What all particles of one kind share: the ranges each new particle draws
// its direction, speed, acceleration and lifetime from, the fade of its
// alpha over its life, and how the particles of the kind are drawn. The name
// is the type's key in the particle manager and in every layer.
//
// Every draw comes from the game's 15-bit generator, so a replay spawns the
// same particles.
class BaseParticleType {
public:
    explicit BaseParticleType(const std::string& name);
    virtual ~BaseParticleType();

    // Draws the particles of one list at the layer's time now, in list order.
    virtual void render(OpenGL::ColorApplier& colorApplier, Texture::BaseTextureBinder& binder,
                        const Timing::Time& now, Iterator::Iterator<ParticleObject> particles) = 0;

    const std::string& getName() const { return name; }

    // Speeds in world units per second; the smaller bound becomes the minimum.
    void setSpeedRange(double a, double b);
    void setSpeedAverage(double average, double variation);
    // World units per second squared.
    void setAccelerationRange(double a, double b);
    void setLifetimeRange(const Timing::Time& a, const Timing::Time& b);
    void setLifetimeAverage(const Timing::Time& average, const Timing::Time& variation);
    // Fractions of the lifetime, clamped to [0, 1].
    void setFadeOutStart(double fraction);
    void setFadeInEnd(double fraction);
    void setPeakAlpha(float alpha) { peakAlpha = alpha; }
    void setBaseDirection(const Math::Angle& direction) { baseDirection = direction; }
    void setDirectionSpread(const Math::AngleDelta& spread) { directionSpread = spread; }
    void setGivenAngleSpread(const Math::Angle& spread) { givenAngleSpread = spread; }

    double getSpeedMin() const { return speedMin; }
    double getSpeedMax() const { return speedMax; }
    double getAccelerationMin() const { return accelerationMin; }
    double getAccelerationMax() const { return accelerationMax; }
    const Timing::Time& getLifetimeMin() const { return lifetimeMin; }
    const Timing::Time& getLifetimeMax() const { return lifetimeMax; }
    double getFadeOutStart() const { return fadeOutStart; }
    double getFadeInEnd() const { return fadeInEnd; }
    float getPeakAlpha() const { return peakAlpha; }

    // baseDirection + directionSpread * r, r uniform in [-1, 1].
    Math::Angle randomDirection() const;
    // angle + givenAngleSpread * r, r uniform in [-1, 1].
    Math::Angle randomDirectionNear(const Math::Angle& angle) const;
    double randomSpeed() const;
    double randomAcceleration() const;
    // Whole milliseconds, uniform over [lifetimeMin, lifetimeMax].
    Timing::Time randomLifetime() const;

    // The alpha at fraction t of the life: rising linearly from 0 to
    // peakAlpha until fadeInEnd, peakAlpha until fadeOutStart, then falling
    // linearly to 0 at the end of the life. Without a fade-in (fadeInEnd 0) a
    // particle is born at peakAlpha.
    float alphaAt(double t) const;

private:
    Math::Angle baseDirection;
    Math::AngleDelta directionSpread;
    Math::Angle givenAngleSpread;
    double speedMin;
    double speedMax;
    double accelerationMin;
    double accelerationMax;
    Timing::Time lifetimeMin;
    Timing::Time lifetimeMax;
    double fadeOutStart;
    double fadeInEnd;
    float peakAlpha;
    std::string name;
};

}  // namespace Particle
}  // namespace Project
