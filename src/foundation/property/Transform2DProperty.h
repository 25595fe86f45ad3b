#pragma once

// The transform property: a placement (translation, scale, global scale,
// rotation), written as the transform's property table (Transform2DText.h).
// The class is ValueProperty (ValueProperty.h); this file gives it the
// transform's text form and its name.

#include <istream>
#include <ostream>

#include "foundation/math/Transform2D.h"
#include "foundation/property/PropertyType.h"
#include "foundation/property/ValueProperty.h"

namespace Project {
namespace Property {

template <>
struct ValueText<Math::Transform2D> {
    static constexpr PropertyTypeId typeId = transform2DType;
    static std::ostream& write(std::ostream& out, const Math::Transform2D& value);
    // A table that cannot be read fails the stream and keeps the value.
    static std::istream& read(std::istream& in, Math::Transform2D& value);
    static std::ostream& show(std::ostream& out, const Math::Transform2D& value) { return write(out, value); }
};

typedef ValueProperty<Math::Transform2D> Transform2DProperty;
extern template class ValueProperty<Math::Transform2D>;

}  // namespace Property
}  // namespace Project
