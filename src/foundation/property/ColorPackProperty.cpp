/*
 * Supplies the colour-pack property's text form: write and read use the table form, and show lists
 * each colour in the '#' form.
 */
#include "foundation/property/ColorPackProperty.h"

#include "foundation/property/ColorPackText.h"

namespace Project {
namespace Property {

std::ostream& ValueText<OpenGL::ColorPack>::write(std::ostream& out, const OpenGL::ColorPack& value) {
    return writeColorPack(out, value);
}

std::istream& ValueText<OpenGL::ColorPack>::read(std::istream& in, OpenGL::ColorPack& value) {
    return readColorPack(in, value);
}

std::ostream& ValueText<OpenGL::ColorPack>::show(std::ostream& out, const OpenGL::ColorPack& value) {
    for (int i = 0; i < OpenGL::ColorPack::colorCount; ++i) {
        OpenGL::writeColor(out, value.getColor(i), OpenGL::hexColorText);
        out << ' ';
    }
    return out;
}

// The class is instantiated in this file alone, to match the extern declaration in the header.
template class ValueProperty<OpenGL::ColorPack>;

}  // namespace Property
}  // namespace Project
