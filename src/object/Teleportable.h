#pragma once

#include "foundation/math/Vector2.h"

namespace Project {
namespace TWObject {

// A level object that a teleporter can move to a point (rails, props, the
// player); each implementer moves itself by its own rule.
class Teleportable {
public:
    virtual ~Teleportable();
    // The point is in world units.
    virtual void teleport(const Math::Vector2& point) = 0;
};

}  // namespace TWObject
}  // namespace Project
