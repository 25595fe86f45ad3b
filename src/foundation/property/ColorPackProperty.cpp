#include "foundation/property/ColorPackProperty.h"

#include <sstream>

#include "foundation/property/ColorPackText.h"

namespace Project {
namespace Property {

ColorPackProperty::ColorPackProperty(const std::string& name, const OpenGL::ColorPack& value)
    : Property(name), value(value) {}

std::ostream& ColorPackProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    return writeColorPack(out, value);
}

std::istream& ColorPackProperty::read(std::istream& in, const std::string& baseDirectory) {
    return readColorPack(in, value);
}

std::string ColorPackProperty::getValueText() const {
    std::ostringstream text;
    for (int i = 0; i < OpenGL::ColorPack::colorCount; ++i) {
        OpenGL::writeColor(text, value.getColor(i), OpenGL::hexColorText);
        text << ' ';
    }
    return text.str();
}

int ColorPackProperty::getTypeId() const { return colorPackType; }

Property* ColorPackProperty::clone() const { return new ColorPackProperty(getName(), value); }

bool ColorPackProperty::equals(const Property& other) const {
    const ColorPackProperty* p = dynamic_cast<const ColorPackProperty*>(&other);
    return p && p->value == value;
}

bool ColorPackProperty::assign(const Property& other) {
    const ColorPackProperty* p = dynamic_cast<const ColorPackProperty*>(&other);
    if (!p) return false;
    value = p->value;
    return true;
}

}  // namespace Property
}  // namespace Project
