#include "foundation/property/Transform2DProperty.h"

#include <sstream>

#include "foundation/property/PropertyType.h"
#include "foundation/property/Transform2DText.h"

namespace Project {
namespace Property {

Transform2DProperty::Transform2DProperty(const std::string& name, const Math::Transform2D& value)
    : Property(name), value(value) {}

std::ostream& Transform2DProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    return writeTransform2D(out, value);
}

std::istream& Transform2DProperty::read(std::istream& in, const std::string& baseDirectory) {
    Math::Transform2D t = value;
    if (readTransform2D(in, t)) value = t;
    return in;
}

std::string Transform2DProperty::getValueText() const {
    std::ostringstream text;
    writeTransform2D(text, value);
    return text.str();
}

int Transform2DProperty::getTypeId() const { return transform2DType; }

Property* Transform2DProperty::clone() const { return new Transform2DProperty(getName(), value); }

bool Transform2DProperty::equals(const Property& other) const {
    const Transform2DProperty* p = dynamic_cast<const Transform2DProperty*>(&other);
    return p && p->value == value;
}

bool Transform2DProperty::assign(const Property& other) {
    const Transform2DProperty* p = dynamic_cast<const Transform2DProperty*>(&other);
    if (!p) return false;
    value = p->value;
    return true;
}

}  // namespace Property
}  // namespace Project
