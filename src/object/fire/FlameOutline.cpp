/*
 * Builds a flame's outline from three number tables and five settings, smooths it by repeated
 * subdivision, draws it as a line strip of varying width and bounds its size. A FlameOutline reads
 * its tables once and its settings at every call. buildControlChain makes the control chain, and
 * draw smooths it through subdivideChain with the open cubic B-spline and draws the result. extent
 * gives a radius that holds any outline draw could make. subdivideChain runs subdivideOnce pass
 * after pass, and the free functions at the end use the one shared instance.
 */
#include "object/fire/FlameOutline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "effect/EffectDrawHelpers.h"
#include "foundation/math/Angle.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/NumberTables.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"

namespace Project {
namespace TWObject {

namespace {

typedef OpenGL::WeightedVertex Vertex;

// Weighted sum of position and width alike; every caller's coefficients sum to 1 (as do
// fourPoint's), so a chain of equal vertices stays unchanged.
Vertex mix(double a, const Vertex& p, double b, const Vertex& q) {
    return Vertex(p.position * a + q.position * b, p.weight * a + q.weight * b);
}

Vertex mix(double a, const Vertex& p, double b, const Vertex& q, double c, const Vertex& r) {
    return Vertex(p.position * a + q.position * b + r.position * c, p.weight * a + q.weight * b + r.weight * c);
}

// 0.5625 (p1 + p2) - f (p0 + p3): the four-point rule's new vertex between p1
// and p2 (f = 0.0625), or at an open end with p0 and p3 the same one
// neighbour each taking half of 0.125.
Vertex fourPoint(const Vertex& p0, const Vertex& p1, const Vertex& p2, const Vertex& p3) {
    return Vertex((p1.position + p2.position) * 0.5625 - (p0.position + p3.position) * 0.0625,
                  (p1.weight + p2.weight) * 0.5625 - (p0.weight + p3.weight) * 0.0625);
}

int leastVertices(int scheme) { return scheme == CubicBSpline ? 4 : 3; }

// One pass; the new vertices are appended to out.
bool subdivideOnce(int scheme, bool open, const WeightedChain& in, WeightedChain& out) {
    if (scheme < CornerCutting || scheme > FourPoint) return false;
    const std::uint32_t n = in.size();
    if (n < static_cast<std::uint32_t>(leastVertices(scheme))) return false;
    // Indices wrap: C++'s % keeps the sign of i, so adding n and taking % again maps i = −1 with n
    // = 5 to 4. Only the closed passes go outside 0..n−1.
    auto P = [&in, n](std::int64_t i) -> const Vertex& {
        return in.get(static_cast<std::uint32_t>(((i % n) + n) % n));
    };
    // Closed: each old vertex gives two new ones, so a loop of n becomes one of 2n; the B-spline's
    // pair is the midpoint of the edge before vertex i, then vertex i smoothed as 1/8, 3/4, 1/8.
    if (!open) {
        for (std::uint32_t i = 0; i < n; ++i) {
            switch (scheme) {
            case CornerCutting:
                out.pushBack(mix(0.75, P(i), 0.25, P(i + 1)));
                out.pushBack(mix(0.25, P(i), 0.75, P(i + 1)));
                break;
            case CubicBSpline:
                out.pushBack(mix(0.5, P(std::int64_t(i) - 1), 0.5, P(i)));
                out.pushBack(mix(0.125, P(std::int64_t(i) - 1), 0.75, P(i), 0.125, P(i + 1)));
                break;
            default:
                out.pushBack(P(i));
                out.pushBack(fourPoint(P(std::int64_t(i) - 1), P(i), P(i + 1), P(i + 2)));
                break;
            }
        }
        return true;
    }
    // Open: the first and last vertices are pushed unchanged so the ends stay put, and the rules
    // next to them read no vertex past the end. Corner cutting turns 3 vertices into 4: P0, the
    // midpoints of P0P1 and P1P2, and P2.
    const std::int64_t last = n - 1;
    switch (scheme) {
    case CornerCutting:
        out.pushBack(P(0));
        out.pushBack(mix(0.5, P(0), 0.5, P(1)));
        for (std::int64_t i = 1; i <= std::int64_t(n) - 3; ++i) {
            out.pushBack(mix(0.75, P(i), 0.25, P(i + 1)));
            out.pushBack(mix(0.25, P(i), 0.75, P(i + 1)));
        }
        out.pushBack(mix(0.5, P(last - 1), 0.5, P(last)));
        out.pushBack(P(last));
        break;
    // The last three pushes mirror the first three with index k read as m − k, as does the
    // 0.1875/0.6875/0.125 rule above five vertices; four vertices give six.
    case CubicBSpline: {
        const std::int64_t m = last;
        out.pushBack(P(0));
        out.pushBack(mix(0.5, P(0), 0.5, P(1)));
        out.pushBack(mix(0.75, P(1), 0.25, P(2)));
        if (n > 5) out.pushBack(mix(0.1875, P(1), 0.6875, P(2), 0.125, P(3)));
        for (std::int64_t i = 3; i < std::int64_t(n) - 3; ++i) {
            out.pushBack(mix(0.5, P(i - 1), 0.5, P(i)));
            out.pushBack(mix(0.125, P(i - 1), 0.75, P(i), 0.125, P(i + 1)));
        }
        if (n > 5) {
            out.pushBack(mix(0.5, P(m - 3), 0.5, P(m - 2)));
            out.pushBack(mix(0.1875, P(m - 1), 0.6875, P(m - 2), 0.125, P(m - 3)));
        }
        out.pushBack(mix(0.75, P(m - 1), 0.25, P(m - 2)));
        out.pushBack(mix(0.5, P(m - 1), 0.5, P(m)));
        out.pushBack(P(m));
        break;
    }
    // Every old vertex is kept and one is added between each pair, so n becomes 2n − 1; at each
    // end the missing outer neighbour is the inner one, so the first new vertex is 0.5625 (P0 +
    // P1) − 0.125 P2.
    default:
        out.pushBack(P(0));
        out.pushBack(fourPoint(P(2), P(0), P(1), P(2)));
        for (std::int64_t i = 1; i <= std::int64_t(n) - 3; ++i) {
            out.pushBack(P(i));
            out.pushBack(fourPoint(P(i - 1), P(i), P(i + 1), P(i + 2)));
        }
        out.pushBack(P(last - 1));
        out.pushBack(fourPoint(P(last - 2), P(last - 1), P(last), P(last - 2)));
        out.pushBack(P(last));
        break;
    }
    return true;
}

}  // namespace

bool subdivideChain(int scheme, bool open, int passes, const WeightedChain& input, WeightedChain& output) {
    if (scheme < CornerCutting || scheme > FourPoint) return false;
    passes = std::min(passes, maxSubdivisionPasses);
    if (passes <= 0) {
        for (std::uint32_t i = 0; i < input.size(); ++i) output.pushBack(input.get(i));
        return true;
    }
    if (passes == 1) return subdivideOnce(scheme, open, input, output);
    // The passes alternate between two scratch chains so none writes into the chain it reads; a
    // pass failing in the loop returns before output is touched, and only the last pass writes
    // output.
    WeightedChain scratch[2];
    const WeightedChain* source = &input;
    for (int pass = 0; pass < passes - 1; ++pass) {
        WeightedChain& target = scratch[pass % 2];
        target = WeightedChain(source->size() * 2);
        if (!subdivideOnce(scheme, open, *source, target)) return false;
        source = &target;
    }
    output = WeightedChain(source->size() * 2);
    return subdivideOnce(scheme, open, *source, output);
}

// Settings are kept as handles and read at each use, so a changed setting shows on the next draw;
// the tables are not reread.
FlameOutline::FlameOutline()
    : weights(Resource::readNumberArray("effect/flameVertWeights")),
      offsets(Resource::readNumberArray("effect/flameVertOffsets")),
      riseFactors(Resource::readNumberArray("effect/flameVertRiseFactors")),
      baseSeparation(Setting::findSetting("effect.flame.baseSeparation")),
      baseRiseHeight(Setting::findSetting("effect.flame.baseRiseHeight")),
      flickerPeriodSecs(Setting::findSetting("effect.flame.flickerPeriodSecs")),
      flickMagnitude(Setting::findSetting("effect.flame.flickMagnitude")),
      lengthVelocityDivisor(Setting::findSetting("effect.flame.lengthVelocityDivisor")) {}

// Function-local static: built on the first call, then the same instance for the rest of the run.
const FlameOutline& FlameOutline::shared() {
    static const FlameOutline outline;
    return outline;
}

void FlameOutline::setTables(const Container::Vector<double>& newWeights, const Container::Vector<double>& newOffsets,
                             const Container::Vector<double>& newRiseFactors) {
    weights = newWeights;
    offsets = newOffsets;
    riseFactors = newRiseFactors;
}

std::uint32_t FlameOutline::getVertexCount() const {
    return std::min(weights.size(), std::min(offsets.size(), riseFactors.size()));
}

// With a divisor of 100, a speed of 50 gives 1.5, and the flame's height and widths are divided by
// 1.5.
double FlameOutline::shrinkFactor(const Math::Vector2& velocity) const {
    const double divisor = lengthVelocityDivisor.getDouble();
    return divisor > 0 ? 1.0 + velocity.length() / divisor : 1.0;
}

void FlameOutline::buildControlChain(const Math::Vector2& base, const Math::Vector2& velocity, double size,
                                     double seconds, WeightedChain& chain) const {
    const std::uint32_t count = getVertexCount();
    chain = WeightedChain(count);
    // The spread grows with speed and the unshrunk size, while rise and widths use the shrunk
    // size; at speed 0 every vertex sits on the vertical through base.
    const Math::Vector2 spread = velocity * (baseSeparation.getDouble() * size);
    const double shrink = shrinkFactor(velocity);
    const double shrunkSize = size / shrink;
    const double rise = baseRiseHeight.getDouble() * shrunkSize;
    // A period of 0 would make the phase infinite: such a flame does not
    // flicker.
    const double period = flickerPeriodSecs.getDouble();
    const double flicker =
        period != 0.0 ? 1.0 + flickMagnitude.getDouble() * std::sin(Math::TWO_PI * seconds / period) : 1.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // With flicker 1.1 and shrink 2, offsets 0.5 and −0.5 become 0.55 and −0.25; rise factors
        // that are not positive do not flicker.
        const double o = offsets.get(i) >= 0 ? offsets.get(i) * flicker : offsets.get(i) / shrink;
        const double r = riseFactors.get(i) > 0 ? riseFactors.get(i) * flicker : riseFactors.get(i);
        chain.pushBack(Vertex(base + spread * o + Math::Vector2(0.0, rise * r), weights.get(i) * shrunkSize));
    }
}

void FlameOutline::draw(const Math::Vector2& base, const Math::Vector2& velocity, double size,
                        const Timing::Time& time, int passes) const {
    WeightedChain control;
    buildControlChain(base, velocity, size, time.getSeconds(), control);
    if (control.size() < 2) return;
    WeightedChain smooth;
    // With passes above 0 and two or three control vertices the B-spline pass refuses the chain
    // and smooth stays empty; with 0 passes the control chain is copied as it is.
    subdivideChain(CubicBSpline, true, passes, control, smooth);
    OpenGL::drawWeightedLineStrip(smooth.getIterator());
}

double FlameOutline::extent(const Math::Vector2& velocity, double size) const {
    // Every vertex of the smoothed outline is a mix of control vertices (the
    // B-spline's weights are positive), so the control vertices at their
    // farthest flicker, unshrunk, bound it; half the widest line is added.
    const double flickerMax = 1.0 + std::fabs(flickMagnitude.getDouble());
    // The shrink is left out since it is at least 1 and only divides; spread·|o| + rise·|r| bounds
    // each vertex's distance from base as the sum of its two components' lengths.
    const double spread = velocity.length() * std::fabs(baseSeparation.getDouble() * size);
    const double rise = std::fabs(baseRiseHeight.getDouble() * size);
    double reach = 0.0;
    double widest = 0.0;
    for (std::uint32_t i = 0; i < getVertexCount(); ++i) {
        const double farthest = spread * std::fabs(offsets.get(i)) + rise * std::fabs(riseFactors.get(i));
        reach = std::max(reach, farthest * flickerMax);
        widest = std::max(widest, std::fabs(weights.get(i) * size));
    }
    return reach + widest * 0.5;
}

void drawFlameOutline(const Math::Vector2& base, const Math::Vector2& velocity, double size, const Timing::Time& time,
                      int passes) {
    FlameOutline::shared().draw(base, velocity, size, time, passes);
}

double flameExtent(const Math::Vector2& velocity, double size) { return FlameOutline::shared().extent(velocity, size); }

}  // namespace TWObject
}  // namespace Project
