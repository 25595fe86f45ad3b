#pragma once

#include "foundation/math/Vector2.h"

namespace Project {
namespace OpenGL {

// One point of a line drawn with a width of its own at every vertex (the
// render effects, the zap bolt, the flame outline, the crossbow string).
struct WeightedVertex {
    WeightedVertex() : weight(0.0) {}
    WeightedVertex(const Math::Vector2& position, double weight) : position(position), weight(weight) {}

    // World units.
    Math::Vector2 position;
    // The full width of the line at this vertex, world units.
    double weight;
};

}  // namespace OpenGL
}  // namespace Project
