#pragma once

// The colour property: a colour, written in the eight-digit '#' form and
// read in any of the colour's text forms ('f', 'i' or '#'); colours compare
// by their 8-bit forms. The class is ValueProperty (ValueProperty.h); this
// file gives it the colour's text form and its name.

#include <istream>
#include <ostream>

#include "foundation/math/Color.h"
#include "foundation/property/PropertyType.h"
#include "foundation/property/ValueProperty.h"

namespace Project {
namespace Property {

template <>
struct ValueText<OpenGL::Color> {
    static constexpr PropertyTypeId typeId = colorType;
    static std::ostream& write(std::ostream& out, const OpenGL::Color& value);
    // A colour cut short fails the stream and keeps the value.
    static std::istream& read(std::istream& in, OpenGL::Color& value);
    static std::ostream& show(std::ostream& out, const OpenGL::Color& value) { return write(out, value); }
};

typedef ValueProperty<OpenGL::Color> ColorProperty;
extern template class ValueProperty<OpenGL::Color>;

}  // namespace Property
}  // namespace Project
