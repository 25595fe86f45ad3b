#pragma once

// The text form of a transform: a property table holding the components that
// are not their identity value, as "trans:", "scale:" and "globalScale:"
// vectors and a "rot:" angle. It lives beside the property table rather than
// with the transform, which stays a plain value; the transform property and
// every resource that stores a placement use it.

#include <istream>
#include <ostream>

#include "foundation/math/Transform2D.h"

namespace Project {
namespace Property {

// The identity is written "< >"; a move by (10, 20) and a turn by 45 degrees
// as "< rot: d45 trans: (10,20) >".
std::ostream& writeTransform2D(std::ostream& out, const Math::Transform2D& transform);
// Reads the table (entries in any order) and sets all four components: one
// missing from the text becomes its identity value, whatever the transform
// held before. A failed stream tells the caller the text was incomplete.
std::istream& readTransform2D(std::istream& in, Math::Transform2D& transform);

}  // namespace Property
}  // namespace Project
