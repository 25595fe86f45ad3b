/*
 * Stores the ranges for a transformed particle's start rotation, start scale and their rates, and
 * draws values from them, using one uniform number for every component of a draw. The range and
 * average setters order their bounds; the terms setters store the two terms of the rate draw as
 * given.
 */
#include "graphics/particle/TransformableParticleType.h"

#include <algorithm>

#include "foundation/math/RandomHelpers.h"

namespace Project {
namespace Particle {

namespace {

// Per component: the smaller into low, the larger into high.
void orderComponents(const Math::Vector2& a, const Math::Vector2& b, Math::Vector2& low, Math::Vector2& high) {
    // Components are sorted separately: a (2, 1) and b (1, 3) give low (1, 1) and high (2, 3).
    low = Math::Vector2(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    high = Math::Vector2(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
}

}  // namespace

TransformableParticleType::TransformableParticleType()
    : alignToVelocity(false),
      baseRotation(),
      rotationSpread(Math::PI),
      rotationRateMin(),
      rotationRateMax(),
      scaleMin(1.0, 1.0),
      scaleMax(1.0, 1.0),
      scaleRateMin(),
      scaleRateMax() {}

Math::Angle TransformableParticleType::randomRotation() const {
    double r = Math::randomDouble(-1.0, 1.0);
    // With base 0 and spread pi, r = 0.5 gives pi / 2.
    return baseRotation + rotationSpread * r;
}

Math::AngleDelta TransformableParticleType::randomRotationRate() const {
    double r = Math::randomDouble(0.0, 1.0);
    return rotationRateMin + rotationRateMax * r;
}

Math::Vector2 TransformableParticleType::randomScale() const {
    double r = Math::randomDouble(0.0, 1.0);
    // A blend between the bounds: min (1, 1), max (2, 2) and r = 0.25 give (1.25, 1.25).
    return scaleMin * (1.0 - r) + scaleMax * r;
}

Math::Vector2 TransformableParticleType::randomScaleRate() const {
    double r = Math::randomDouble(0.0, 1.0);
    return scaleRateMin + scaleRateMax * r;
}

void TransformableParticleType::setRotationRateRange(const Math::AngleDelta& a, const Math::AngleDelta& b) {
    rotationRateMin = a.radians() <= b.radians() ? a : b;
    rotationRateMax = a.radians() <= b.radians() ? b : a;
}

void TransformableParticleType::setRotationRateAverage(const Math::AngleDelta& average,
                                                       const Math::AngleDelta& variation) {
    setRotationRateRange(average - variation, average + variation);
}

void TransformableParticleType::setScaleRange(const Math::Vector2& a, const Math::Vector2& b) {
    orderComponents(a, b, scaleMin, scaleMax);
}

void TransformableParticleType::setScaleAverage(const Math::Vector2& average, const Math::Vector2& variation) {
    // Average (1, 1) and variation (0.5, 0.5) give min (0.5, 0.5) and max (1.5, 1.5); a negative
    // variation is still ordered by setScaleRange.
    setScaleRange(average - variation, average + variation);
}

void TransformableParticleType::setScaleRateRange(const Math::Vector2& a, const Math::Vector2& b) {
    orderComponents(a, b, scaleRateMin, scaleRateMax);
}

void TransformableParticleType::setScaleRateAverage(const Math::Vector2& average, const Math::Vector2& variation) {
    setScaleRateRange(average - variation, average + variation);
}

// For average 2 and variation 1, pass low 1 and share 2, giving rates from 1 to 3.
void TransformableParticleType::setRotationRateTerms(const Math::AngleDelta& low, const Math::AngleDelta& share) {
    rotationRateMin = low;
    rotationRateMax = share;
}

void TransformableParticleType::setScaleRateTerms(const Math::Vector2& low, const Math::Vector2& share) {
    scaleRateMin = low;
    scaleRateMax = share;
}

}  // namespace Particle
}  // namespace Project
