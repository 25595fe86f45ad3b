#pragma once

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Particle {

// The ranges from which particles drawn with a transform take their start
// rotation and scale and how fast these change. Rates are per second.
//
// The rate draws add a random share of the upper bound to the lower bound
// (lower + upper * r, r in [0, 1]) rather than blending between the two.
class TransformableParticleType {
public:
    // No alignment, rotation 0 with a spread of pi, no rotation rate, scale
    // (1, 1), no scale rate.
    TransformableParticleType();

    // baseRotation + rotationSpread * r, r uniform in [-1, 1].
    Math::Angle randomRotation() const;
    // rotationRateMin + rotationRateMax * r, r uniform in [0, 1].
    Math::AngleDelta randomRotationRate() const;
    // scaleMin * (1 - r) + scaleMax * r, one r in [0, 1] for both components.
    Math::Vector2 randomScale() const;
    // scaleRateMin + scaleRateMax * r, one r in [0, 1] for both components.
    Math::Vector2 randomScaleRate() const;

    // The smaller into the minimum, the larger into the maximum.
    void setRotationRateRange(const Math::AngleDelta& a, const Math::AngleDelta& b);
    void setRotationRateAverage(const Math::AngleDelta& average, const Math::AngleDelta& variation);
    // Per component.
    void setScaleRange(const Math::Vector2& a, const Math::Vector2& b);
    void setScaleAverage(const Math::Vector2& average, const Math::Vector2& variation);
    void setScaleRateRange(const Math::Vector2& a, const Math::Vector2& b);
    void setScaleRateAverage(const Math::Vector2& average, const Math::Vector2& variation);
    // The two terms of the rate draws as given, not ordered: a rate is low +
    // share * r. A range [m - v, m + v] is low m - v and share 2v; an exact
    // rate is low = the rate and share 0.
    void setRotationRateTerms(const Math::AngleDelta& low, const Math::AngleDelta& share);
    void setScaleRateTerms(const Math::Vector2& low, const Math::Vector2& share);

    // Whether a particle spawned without a given direction starts turned
    // toward its direction of motion.
    void setAlignToVelocity(bool align) { alignToVelocity = align; }
    bool isAlignToVelocity() const { return alignToVelocity; }
    // The start rotation's middle and spread.
    void setBaseRotation(const Math::Angle& rotation) { baseRotation = rotation; }
    void setRotationSpread(const Math::AngleDelta& spread) { rotationSpread = spread; }
    const Math::Angle& getBaseRotation() const { return baseRotation; }
    const Math::AngleDelta& getRotationSpread() const { return rotationSpread; }
    const Math::AngleDelta& getRotationRateMin() const { return rotationRateMin; }
    const Math::AngleDelta& getRotationRateMax() const { return rotationRateMax; }
    const Math::Vector2& getScaleMin() const { return scaleMin; }
    const Math::Vector2& getScaleMax() const { return scaleMax; }
    const Math::Vector2& getScaleRateMin() const { return scaleRateMin; }
    const Math::Vector2& getScaleRateMax() const { return scaleRateMax; }

private:
    bool alignToVelocity;
    Math::Angle baseRotation;
    Math::AngleDelta rotationSpread;
    Math::AngleDelta rotationRateMin;
    Math::AngleDelta rotationRateMax;
    Math::Vector2 scaleMin;
    Math::Vector2 scaleMax;
    Math::Vector2 scaleRateMin;
    Math::Vector2 scaleRateMax;
};

}  // namespace Particle
}  // namespace Project
