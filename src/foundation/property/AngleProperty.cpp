#include "foundation/property/AngleProperty.h"

#include <sstream>

namespace Project {
namespace Property {

AngleProperty::AngleProperty(const std::string& name, const Math::Angle& value)
    : Property(name), value(value) {}

std::ostream& AngleProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    return Math::writeAngle(out, value);
}

std::istream& AngleProperty::read(std::istream& in, const std::string& baseDirectory) {
    Math::Angle a = value;
    if (Math::readAngle(in, a)) value = a;
    return in;
}

std::string AngleProperty::getValueText() const {
    std::ostringstream text;
    Math::writeAngle(text, value);
    return text.str();
}

int AngleProperty::getTypeId() const { return angleType; }

Property* AngleProperty::clone() const { return new AngleProperty(getName(), value); }

bool AngleProperty::equals(const Property& other) const {
    const AngleProperty* p = dynamic_cast<const AngleProperty*>(&other);
    return p && p->value == value;
}

bool AngleProperty::assign(const Property& other) {
    const AngleProperty* p = dynamic_cast<const AngleProperty*>(&other);
    if (!p) return false;
    value = p->value;
    return true;
}

}  // namespace Property
}  // namespace Project
