/*
 * Gives the angle property its text form from the angle's own writer and reader, and instantiates
 * the class once.
 */
#include "foundation/property/AngleProperty.h"

namespace Project {
namespace Property {

std::ostream& ValueText<Math::Angle>::write(std::ostream& out, const Math::Angle& value) {
    return Math::writeAngle(out, value);
}

std::istream& ValueText<Math::Angle>::read(std::istream& in, Math::Angle& value) {
    // Reading into a copy keeps a failed read from touching value.
    Math::Angle a = value;
    if (Math::readAngle(in, a)) value = a;
    return in;
}

template class ValueProperty<Math::Angle>;

}  // namespace Property
}  // namespace Project
