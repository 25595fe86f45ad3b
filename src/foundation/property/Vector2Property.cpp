#include "foundation/property/Vector2Property.h"

#include <sstream>

namespace Project {
namespace Property {

Vector2Property::Vector2Property(const std::string& name, const Math::Vector2& value)
    : Property(name), value(value) {}

std::ostream& Vector2Property::write(std::ostream& out, const std::string& baseDirectory) const {
    return Math::writeVector2(out, value);
}

std::istream& Vector2Property::read(std::istream& in, const std::string& baseDirectory) {
    Math::Vector2 v = value;
    if (Math::readVector2(in, v)) value = v;
    return in;
}

std::string Vector2Property::getValueText() const {
    std::ostringstream text;
    Math::writeVector2(text, value);
    return text.str();
}

int Vector2Property::getTypeId() const { return vector2Type; }

Property* Vector2Property::clone() const { return new Vector2Property(getName(), value); }

bool Vector2Property::equals(const Property& other) const {
    const Vector2Property* p = dynamic_cast<const Vector2Property*>(&other);
    return p && p->value == value;
}

bool Vector2Property::assign(const Property& other) {
    const Vector2Property* p = dynamic_cast<const Vector2Property*>(&other);
    if (!p) return false;
    value = p->value;
    return true;
}

}  // namespace Property
}  // namespace Project
