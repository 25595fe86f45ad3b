/*
 * Gives the transform property its text form through writeTransform2D and readTransform2D, and
 * instantiates ValueProperty for transforms once, here.
 */
#include "foundation/property/Transform2DProperty.h"

#include "foundation/property/Transform2DText.h"

namespace Project {
namespace Property {

std::ostream& ValueText<Math::Transform2D>::write(std::ostream& out, const Math::Transform2D& value) {
    return writeTransform2D(out, value);
}

std::istream& ValueText<Math::Transform2D>::read(std::istream& in, Math::Transform2D& value) {
    // Reads into a copy and commits it only when the stream stays good, because readTransform2D
    // sets all four components even when reading fails.
    Math::Transform2D t = value;
    if (readTransform2D(in, t)) value = t;
    return in;
}

template class ValueProperty<Math::Transform2D>;

}  // namespace Property
}  // namespace Project
