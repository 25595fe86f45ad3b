/*
 * Tests particle types' random draws and curves without GL. Lifetime draws are whole milliseconds
 * over a closed range and come from the process generator. Speed and direction draws stay inside
 * their ordered ranges, and fade fractions are clamped. The alpha curve is checked at set
 * fractions of a particle's life. For transformable types, rotation-rate and scale draws are
 * checked, along with how a particle applies its rates over time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "foundation/math/RandomGenerator.h"
#include "graphics/particle/PointParticleType.h"
#include "graphics/particle/TransformableParticle.h"
#include "graphics/particle/TransformableParticleType.h"
#include "graphics/particle/ParticleTestSupport.h"

using namespace Project;
using ParticleTest::ms;

namespace {

TEST(BaseParticleTypeTest, LifetimeAverageGivesWholeMillisecondsOverTheClosedRange) {
    Particle::PointParticleType type("spark");
    // An average of 1000 with deviation 200 gives the bounds 800 and 1200.
    type.setLifetimeAverage(ms(1000), ms(200));
    EXPECT_EQ(type.getLifetimeMin().getMilliseconds(), 800);
    EXPECT_EQ(type.getLifetimeMax().getMilliseconds(), 1200);

    std::set<int> seen;
    // 20000 draws over 401 possible values make it all but certain that both ends appear.
    for (int i = 0; i < 20000; ++i) {
        int lifetime = type.randomLifetime().getMilliseconds();
        ASSERT_GE(lifetime, 800);
        ASSERT_LE(lifetime, 1200);
        seen.insert(lifetime);
    }
    // Both ends are reachable.
    EXPECT_EQ(*seen.begin(), 800);
    EXPECT_EQ(*seen.rbegin(), 1200);
}

TEST(BaseParticleTypeTest, LifetimeTakesOneDrawOfTheGamesGenerator) {
    Particle::PointParticleType type("spark");
    // Reversed bounds are put in order, so the range is still 800..1200.
    type.setLifetimeRange(ms(1200), ms(800));  // given the wrong way round
    // Copying the process generator first lets the test predict the draw: 800 plus next() mod 401,
    // the count of whole milliseconds from 800 to 1200.
    Math::RandomGenerator copy = Math::processRandomGenerator();
    int expected = 800 + copy.next() % 401;
    EXPECT_EQ(type.randomLifetime().getMilliseconds(), expected);
    // The next draw follows on from the one taken.
    EXPECT_EQ(type.randomLifetime().getMilliseconds(), 800 + copy.next() % 401);
}

TEST(BaseParticleTypeTest, RangesAreOrderedAndDrawsStayInside) {
    Particle::PointParticleType type("smoke");
    // A negative deviation still yields 6..14, since the bounds are ordered.
    type.setSpeedAverage(10.0, -4.0);
    EXPECT_EQ(type.getSpeedMin(), 6.0);
    EXPECT_EQ(type.getSpeedMax(), 14.0);
    type.setBaseDirection(Math::Angle(Math::PI / 2));
    type.setDirectionSpread(Math::AngleDelta(Math::PI / 4));
    for (int i = 0; i < 500; ++i) {
        double speed = type.randomSpeed();
        ASSERT_GE(speed, 6.0);
        ASSERT_LE(speed, 14.0);
        double direction = type.randomDirection().radians();
        // Base pi/2 with spread pi/4 keeps directions in pi/4..3pi/4; 1e-12 allows for rounding.
        ASSERT_GE(direction, Math::PI / 4 - 1e-12);
        ASSERT_LE(direction, 3 * Math::PI / 4 + 1e-12);
    }
}

// Both fade fractions are clamped to 0..1.
TEST(BaseParticleTypeTest, FadeFractionsAreClamped) {
    Particle::PointParticleType type("ember");
    type.setFadeOutStart(1.5);
    EXPECT_EQ(type.getFadeOutStart(), 1.0);
    type.setFadeInEnd(-0.5);
    EXPECT_EQ(type.getFadeInEnd(), 0.0);
}

struct AlphaCase {
    double fadeInEnd;
    double fadeOutStart;
    float peakAlpha;
    double t;
    float alpha;
};

// Worked case for fade-in 0.25, fade-out 0.5, peak 0.8: t 0.125 is halfway up (0.4), t 0.4 holds
// the peak (0.8), t 0.75 is halfway down from 0.5 to 1 (0.4).
TEST(BaseParticleTypeTest, AlphaRisesHoldsAndFalls) {
    const AlphaCase cases[] = {
        // The defaults: full until half of the life, then linearly down.
        {0.0, 0.5, 1.0f, 0.0, 1.0f},
        {0.0, 0.5, 1.0f, 0.25, 1.0f},
        {0.0, 0.5, 1.0f, 0.5, 1.0f},
        {0.0, 0.5, 1.0f, 0.75, 0.5f},
        {0.0, 0.5, 1.0f, 1.0, 0.0f},
        // Fading in over the first half, out over the second.
        {0.5, 0.5, 1.0f, 0.0, 0.0f},
        {0.5, 0.5, 1.0f, 0.25, 0.5f},
        {0.5, 0.5, 1.0f, 0.5, 1.0f},
        // The peak scales every part of the curve.
        {0.25, 0.5, 0.8f, 0.125, 0.4f},
        {0.25, 0.5, 0.8f, 0.4, 0.8f},
        {0.25, 0.5, 0.8f, 0.75, 0.4f},
        // A fade-out starting at the end never fades.
        {0.0, 1.0, 1.0f, 0.99, 1.0f},
    };
    for (const AlphaCase& c : cases) {
        Particle::PointParticleType type("ember");
        type.setFadeInEnd(c.fadeInEnd);
        type.setFadeOutStart(c.fadeOutStart);
        type.setPeakAlpha(c.peakAlpha);
        EXPECT_NEAR(type.alphaAt(c.t), c.alpha, 1e-6)
            << "fade in " << c.fadeInEnd << " out " << c.fadeOutStart << " t " << c.t;
    }
}

// With an average of 0 and 90 degrees either side, the draws cover -90 to 0 degrees, and the test
// checks that both ends are reached within 0.1.
TEST(TransformableParticleTypeTest, RotationRateIsTheLowerBoundPlusAShareOfTheUpper) {
    Particle::TransformableParticleType type;
    type.setRotationRateAverage(Math::AngleDelta(0.0), Math::AngleDelta::fromDegrees(90.0));
    double low = 0.0, high = -180.0;
    for (int i = 0; i < 5000; ++i) {
        double degrees = type.randomRotationRate().toDegrees();
        ASSERT_GE(degrees, -90.0 - 1e-9);
        ASSERT_LE(degrees, 0.0 + 1e-9);
        low = std::min(low, degrees);
        high = std::max(high, degrees);
    }
    EXPECT_NEAR(low, -90.0, 0.1);
    EXPECT_NEAR(high, 0.0, 0.1);
}

TEST(TransformableParticleTypeTest, ScaleIsOneBlendForBothAxes) {
    Particle::TransformableParticleType type;
    type.setScaleAverage(Math::Vector2(1.0, 1.0), Math::Vector2(0.5, 0.5));
    for (int i = 0; i < 500; ++i) {
        Math::Vector2 scale = type.randomScale();
        ASSERT_GE(scale.x(), 0.5);
        ASSERT_LE(scale.x(), 1.5);
        // One share blends both axes, so equal ranges give x equal to y.
        ASSERT_EQ(scale.x(), scale.y());
    }
    // Different ranges per axis still share the one draw.
    type.setScaleRange(Math::Vector2(2.0, 0.5), Math::Vector2(0.0, 1.5));
    EXPECT_EQ(type.getScaleMin(), Math::Vector2(0.0, 0.5));
    EXPECT_EQ(type.getScaleMax(), Math::Vector2(2.0, 1.5));
    for (int i = 0; i < 200; ++i) {
        Math::Vector2 scale = type.randomScale();
        // With one share s, x = 0 + 2s and y = 0.5 + s, so (y - 0.5) * 2 equals x.
        ASSERT_NEAR((scale.y() - 0.5) * 2.0, scale.x(), 1e-12);
    }
}

TEST(TransformableParticleTest, GrowsAndTurnsAtItsRates) {
    Particle::TransformableParticleType type;
    type.setRotationSpread(Math::AngleDelta(0.0));
    type.setScaleRange(Math::Vector2(2.0, 2.0), Math::Vector2(2.0, 2.0));
    type.setRotationRateRange(Math::AngleDelta(1.0), Math::AngleDelta(1.0));
    type.setScaleRateRange(Math::Vector2(0.5, 0.25), Math::Vector2(0.5, 0.25));
    Particle::TransformableParticle particle(type);
    // Rates: the lower bound plus a share of the upper one.
    double share = particle.getRotationRate().radians() - 1.0;
    ASSERT_GE(share, 0.0);
    ASSERT_LE(share, 1.0);
    double rate = particle.getRotationRate().radians();
    Math::Vector2 scaleRate = particle.getScaleRate();
    EXPECT_EQ(particle.getTransform().getScale(), Math::Vector2(2.0, 2.0));
    EXPECT_EQ(particle.getTransform().getRotation().radians(), 0.0);

    // 500 ms counts as 0.5 in the rate maths, so the scale grows by half its rate and the rotation
    // turns by half its rate.
    particle.update(ms(500));
    EXPECT_NEAR(particle.getTransform().getScale().x(), 2.0 + scaleRate.x() * 0.5, 1e-12);
    EXPECT_NEAR(particle.getTransform().getScale().y(), 2.0 + scaleRate.y() * 0.5, 1e-12);
    EXPECT_NEAR(particle.getTransform().getRotation().radians(), rate * 0.5, 1e-12);
}

}  // namespace
