#pragma once

// The vector property: a 2-D vector in the form (x,y). The class is
// ValueProperty (ValueProperty.h); this file gives it the vector's text form
// and its name.

#include <istream>
#include <ostream>

#include "foundation/math/Vector2.h"
#include "foundation/property/PropertyType.h"
#include "foundation/property/ValueProperty.h"

namespace Project {
namespace Property {

template <>
struct ValueText<Math::Vector2> {
    static constexpr PropertyTypeId typeId = vector2Type;
    static std::ostream& write(std::ostream& out, const Math::Vector2& value);
    // A vector that cannot be read fails the stream and keeps the value.
    static std::istream& read(std::istream& in, Math::Vector2& value);
    static std::ostream& show(std::ostream& out, const Math::Vector2& value) { return write(out, value); }
};

typedef ValueProperty<Math::Vector2> Vector2Property;
extern template class ValueProperty<Math::Vector2>;

}  // namespace Property
}  // namespace Project
