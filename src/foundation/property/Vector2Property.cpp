/*
 * Gives the vector property its text form through Math::writeVector2 and readVector2, and
 * instantiates ValueProperty for vectors here.
 */
#include "foundation/property/Vector2Property.h"

namespace Project {
namespace Property {

std::ostream& ValueText<Math::Vector2>::write(std::ostream& out, const Math::Vector2& value) {
    return Math::writeVector2(out, value);
}

std::istream& ValueText<Math::Vector2>::read(std::istream& in, Math::Vector2& value) {
    // Reads into a copy so that a failed read leaves the value as it was.
    Math::Vector2 v = value;
    if (Math::readVector2(in, v)) value = v;
    return in;
}

template class ValueProperty<Math::Vector2>;

}  // namespace Property
}  // namespace Project
