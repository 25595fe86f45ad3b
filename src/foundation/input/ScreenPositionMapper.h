#pragma once

// Turns a point given as fractions of the window (x 0 at the left edge to 1
// at the right, y 0 at the bottom to 1 at the top) into a point of its own
// space; the game camera maps it into the world. The input manager holds it
// weakly and never deletes through it.

#include "foundation/math/Vector2.h"

namespace Project {
namespace Input {

class ScreenPositionMapper {
public:
    virtual Math::Vector2 mapScreenPosition(const Math::Vector2& position) const = 0;

protected:
    ~ScreenPositionMapper() = default;
};

}  // namespace Input
}  // namespace Project
