#pragma once

// The angle property: a direction, written as 'd' and degrees and read as
// 'd' and degrees, 'r' and radians or 'v' and a direction vector. The class
// is ValueProperty (ValueProperty.h); this file gives it the angle's text
// form and its name.

#include <istream>
#include <ostream>

#include "foundation/math/Angle.h"
#include "foundation/property/PropertyType.h"
#include "foundation/property/ValueProperty.h"

namespace Project {
namespace Property {

template <>
struct ValueText<Math::Angle> {
    static constexpr PropertyTypeId typeId = angleType;
    static std::ostream& write(std::ostream& out, const Math::Angle& value);
    // An angle that cannot be read fails the stream and keeps the value.
    static std::istream& read(std::istream& in, Math::Angle& value);
    static std::ostream& show(std::ostream& out, const Math::Angle& value) { return write(out, value); }
};

typedef ValueProperty<Math::Angle> AngleProperty;
extern template class ValueProperty<Math::Angle>;

}  // namespace Property
}  // namespace Project
