#include "foundation/property/ColorProperty.h"

#include <sstream>

namespace Project {
namespace Property {

ColorProperty::ColorProperty(const std::string& name, const OpenGL::Color& value)
    : Property(name), value(value) {}

std::ostream& ColorProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    return OpenGL::writeColor(out, value, OpenGL::hexColorText);
}

std::istream& ColorProperty::read(std::istream& in, const std::string& baseDirectory) {
    return OpenGL::readColor(in, value);
}

std::string ColorProperty::getValueText() const {
    std::ostringstream text;
    OpenGL::writeColor(text, value, OpenGL::hexColorText);
    return text.str();
}

int ColorProperty::getTypeId() const { return colorType; }

Property* ColorProperty::clone() const { return new ColorProperty(getName(), value); }

bool ColorProperty::equals(const Property& other) const {
    const ColorProperty* p = dynamic_cast<const ColorProperty*>(&other);
    return p && p->value == value;
}

bool ColorProperty::assign(const Property& other) {
    const ColorProperty* p = dynamic_cast<const ColorProperty*>(&other);
    if (!p) return false;
    value = p->value;
    return true;
}

}  // namespace Property
}  // namespace Project
