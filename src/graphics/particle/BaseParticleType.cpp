/*
 * Holds the spawn ranges of one particle kind and draws from them. The setters keep each range
 * ordered and each fade fraction within [0, 1]. The random methods turn the ranges into one
 * particle's direction, speed, acceleration and lifetime, and alphaAt maps a fraction of the life
 * to an alpha. The defaults give a full turn of directions, zero speed and acceleration, a
 * lifetime of exactly 1000 ms, no fade-in and a fade-out over the second half.
 */
#include "graphics/particle/BaseParticleType.h"

#include <algorithm>
#include <cstdint>

#include "foundation/math/RandomGenerator.h"
#include "foundation/math/RandomHelpers.h"

namespace Project {
namespace Particle {

namespace {

// A NaN fraction comes out as 0, since std::max(0.0, NaN) returns its first argument.
double clampFraction(double x) { return std::min(1.0, std::max(0.0, x)); }

}  // namespace

BaseParticleType::BaseParticleType(const std::string& name)
    : baseDirection(),
      directionSpread(Math::PI),
      givenAngleSpread(),
      speedMin(0.0),
      speedMax(0.0),
      accelerationMin(0.0),
      accelerationMax(0.0),
      lifetimeMin(static_cast<int32_t>(1000)),
      lifetimeMax(static_cast<int32_t>(1000)),
      fadeOutStart(0.5),
      fadeInEnd(0.0),
      peakAlpha(1.0f),
      name(name) {}

BaseParticleType::~BaseParticleType() {}

void BaseParticleType::setSpeedRange(double a, double b) {
    speedMin = std::min(a, b);
    speedMax = std::max(a, b);
}

// Average 5 and variation 2 give [3, 7]; a negative variation is put back in order by
// setSpeedRange.
void BaseParticleType::setSpeedAverage(double average, double variation) {
    setSpeedRange(average - variation, average + variation);
}

void BaseParticleType::setAccelerationRange(double a, double b) {
    accelerationMin = std::min(a, b);
    accelerationMax = std::max(a, b);
}

void BaseParticleType::setLifetimeRange(const Timing::Time& a, const Timing::Time& b) {
    lifetimeMin = std::min(a, b);
    lifetimeMax = std::max(a, b);
}

void BaseParticleType::setLifetimeAverage(const Timing::Time& average, const Timing::Time& variation) {
    setLifetimeRange(average - variation, average + variation);
}

void BaseParticleType::setFadeOutStart(double fraction) { fadeOutStart = clampFraction(fraction); }

void BaseParticleType::setFadeInEnd(double fraction) { fadeInEnd = clampFraction(fraction); }

Math::Angle BaseParticleType::randomDirection() const {
    double r = Math::randomDouble(-1.0, 1.0);
    // With the default spread of PI, r covers a full turn around baseDirection.
    return baseDirection + directionSpread * r;
}

Math::Angle BaseParticleType::randomDirectionNear(const Math::Angle& angle) const {
    double r = Math::randomDouble(-1.0, 1.0);
    return angle + Math::AngleDelta(givenAngleSpread.radians() * r);
}

double BaseParticleType::randomSpeed() const { return Math::randomDouble(speedMin, speedMax); }

double BaseParticleType::randomAcceleration() const {
    return Math::randomDouble(accelerationMin, accelerationMax);
}

Timing::Time BaseParticleType::randomLifetime() const {
    // In 64 bits: max + 1 - min overflows 32 bits for extreme bounds.
    int64_t low = lifetimeMin.getMilliseconds();
    int64_t span = static_cast<int64_t>(lifetimeMax.getMilliseconds()) + 1 - low;
    // The draw is taken before the span check, so every call advances the generator exactly once.
    int64_t draw = Math::randomDraw();
    // The setters keep min no greater than max, so span is at least 1: equal bounds give the bound
    // itself, and 500 to 1500 ms gives span 1001 and 500 plus draw % 1001.
    if (span <= 0) return lifetimeMin;
    return Timing::Time(static_cast<int32_t>(low + draw % span));
}

float BaseParticleType::alphaAt(double t) const {
    // The fade-out is tested first, so it wins where it overlaps the fade-in; t equal to
    // fadeOutStart still gets full alpha. fadeOutStart 0.5 and t 0.75 give quotient 0.5, half of
    // peakAlpha.
    if (t > fadeOutStart) {
        // A fade-out starting at the very end leaves nothing to fade over.
        if (fadeOutStart >= 1.0) return 0.0f;
        float quotient = static_cast<float>((t - fadeOutStart) / (1.0 - fadeOutStart));
        return peakAlpha * (1.0f - quotient);
    }
    // The fadeInEnd <= 0 test also keeps the division below from dividing by zero.
    if (t > fadeInEnd || fadeInEnd <= 0.0) return peakAlpha;
    // fadeInEnd 0.2 and t 0.05 give quotient 0.75, a quarter of peakAlpha.
    float quotient = static_cast<float>((fadeInEnd - t) / fadeInEnd);
    return peakAlpha * (1.0f - quotient);
}

}  // namespace Particle
}  // namespace Project
