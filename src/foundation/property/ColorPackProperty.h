#pragma once

// The colour-pack property: a colour pack in the table form of
// ColorPackText.h. The class is ValueProperty (ValueProperty.h); this file
// gives it the pack's text form and its name.

#include <istream>
#include <ostream>

#include "foundation/math/ColorPack.h"
#include "foundation/property/PropertyType.h"
#include "foundation/property/ValueProperty.h"

namespace Project {
namespace Property {

template <>
struct ValueText<OpenGL::ColorPack> {
    static constexpr PropertyTypeId typeId = colorPackType;
    static std::ostream& write(std::ostream& out, const OpenGL::ColorPack& value);
    // Both colours are set from the table; one missing from it becomes white.
    static std::istream& read(std::istream& in, OpenGL::ColorPack& value);
    // Both colours in the '#' form, each followed by a blank:
    // "#ff0000ff #ffffffff ". Shorter to read than the table.
    static std::ostream& show(std::ostream& out, const OpenGL::ColorPack& value);
};

typedef ValueProperty<OpenGL::ColorPack> ColorPackProperty;
extern template class ValueProperty<OpenGL::ColorPack>;

}  // namespace Property
}  // namespace Project
