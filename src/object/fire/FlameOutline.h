#pragma once

#include <cstdint>

#include "effect/WeightedVertex.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace TWObject {

typedef Container::Vector<OpenGL::WeightedVertex> WeightedChain;

// How a chain of weighted vertices is smoothed: each pass replaces the chain
// by a denser one whose vertices (positions and widths alike) are weighted
// sums of the old ones.
enum SubdivisionScheme {
    CornerCutting = 0,  // at least 3 vertices
    CubicBSpline = 1,   // at least 4 vertices
    FourPoint = 2       // at least 3 vertices; passes through the old vertices
};

// Runs passes subdivision passes of the scheme over input, in its open form
// (both end vertices kept) or closed (a loop). With 0 passes the input is
// appended to output unchanged, with 1 the new vertices are appended to it,
// with more output is replaced by the result of the last pass. False, and
// nothing more done, when a pass gets fewer vertices than the scheme needs
// or the scheme is unknown. Passes above maxSubdivisionPasses count as that
// many: every pass doubles the chain.
bool subdivideChain(int scheme, bool open, int passes, const WeightedChain& input, WeightedChain& output);
const int maxSubdivisionPasses = 10;

// The outline of a flame: a short chain of weighted vertices rising from its
// base, one per entry of the vertex tables, spread along the flame's
// velocity, shortened by speed and flickering with time, then smoothed and
// drawn as a line of varying width.
//
// The tables come from the path arrays "effect/flameVertWeights",
// "effect/flameVertOffsets" and "effect/flameVertRiseFactors" (numbers
// written as texts; texts that are no number are skipped) when the outline
// is made; the settings "effect.flame.*" are read at every use.
class FlameOutline {
public:
    // Reads the tables from the running resources (empty tables without).
    FlameOutline();

    // The outline every flame of the run draws with, made on first use.
    static const FlameOutline& shared();

    // The control chain of a flame with base point base, velocity velocity
    // (world units a second), size size (its length) and running time
    // seconds, replacing chain's vertices. Only as many vertices as the
    // shortest table has entries.
    void buildControlChain(const Math::Vector2& base, const Math::Vector2& velocity, double size, double seconds,
                           WeightedChain& chain) const;
    // The control chain smoothed by passes cubic B-spline passes and drawn;
    // nothing when there are fewer than two control vertices.
    void draw(const Math::Vector2& base, const Math::Vector2& velocity, double size, const Timing::Time& time,
              int passes) const;
    // The radius, about the base, of a circle that holds the whole outline
    // of a flame of this velocity and size, at any moment of its flicker and
    // with its widths.
    double extent(const Math::Vector2& velocity, double size) const;

    // For tests: tables given directly.
    void setTables(const Container::Vector<double>& weights, const Container::Vector<double>& offsets,
                   const Container::Vector<double>& riseFactors);
    std::uint32_t getVertexCount() const;

private:
    // 1 + |v| / "effect.flame.lengthVelocityDivisor"; 1 when the divisor is
    // not above 0 (a divisor of 0 would give no size at all).
    double shrinkFactor(const Math::Vector2& velocity) const;

    Container::Vector<double> weights;
    Container::Vector<double> offsets;
    Container::Vector<double> riseFactors;
    Setting::SettingHandle baseSeparation;
    Setting::SettingHandle baseRiseHeight;
    Setting::SettingHandle flickerPeriodSecs;
    Setting::SettingHandle flickMagnitude;
    Setting::SettingHandle lengthVelocityDivisor;
};

// The shared outline's draw and extent, for flames.
void drawFlameOutline(const Math::Vector2& base, const Math::Vector2& velocity, double size, const Timing::Time& time,
                      int passes);
double flameExtent(const Math::Vector2& velocity, double size);

}  // namespace TWObject
}  // namespace Project
