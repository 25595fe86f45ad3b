/*
 * Gives the colour property its text form: it is written in the eight-digit hex form and read by
 * the colour's own reader. The class is instantiated once.
 */
#include "foundation/property/ColorProperty.h"

namespace Project {
namespace Property {

std::ostream& ValueText<OpenGL::Color>::write(std::ostream& out, const OpenGL::Color& value) {
    return OpenGL::writeColor(out, value, OpenGL::hexColorText);
}

std::istream& ValueText<OpenGL::Color>::read(std::istream& in, OpenGL::Color& value) {
    return OpenGL::readColor(in, value);
}

template class ValueProperty<OpenGL::Color>;

}  // namespace Property
}  // namespace Project
