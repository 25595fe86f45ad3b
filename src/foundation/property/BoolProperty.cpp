/*
 * Implements the truth-value property. It writes 1 or 0 and reads through the stream's bool
 * extraction. It compares with int, double and enum properties, and takes values from them, by
 * mapping each onto true or false.
 */
#include "foundation/property/BoolProperty.h"

#include "foundation/property/DoubleProperty.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/IntProperty.h"

namespace Project {
namespace Property {

BoolProperty::BoolProperty(const std::string& name, bool value) : Property(name), value(value) {}

std::ostream& BoolProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    return out << (value ? '1' : '0');
}

std::istream& BoolProperty::read(std::istream& in, const std::string& baseDirectory) {
    bool v = value;
    if (in >> v) value = v;
    return in;
}

std::string BoolProperty::getValueText() const { return value ? "true" : "false"; }

PropertyTypeId BoolProperty::getTypeId() const { return boolType; }

Property* BoolProperty::clone() const { return new BoolProperty(getName(), value); }

bool BoolProperty::equals(const Property& other) const {
    // Int and double comparisons are handed to those classes, so the result follows the number's
    // own rule from either side.
    if (dynamic_cast<const IntProperty*>(&other) || dynamic_cast<const DoubleProperty*>(&other)) {
        return other.equals(*this);
    }
    if (const BoolProperty* p = dynamic_cast<const BoolProperty*>(&other)) {
        return p->value == value;
    }
    if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        // An enum counts as true at any index but 0: index 2 equals true and index 0 equals false.
        return value == (p->getIndex() != 0);
    }
    return false;
}

bool BoolProperty::assign(const Property& other) {
    if (const IntProperty* p = dynamic_cast<const IntProperty*>(&other)) {
        // Only positive numbers become true: -3 and 0 give false, while 0.5 gives true.
        value = p->getValue() > 0;
    } else if (const DoubleProperty* p = dynamic_cast<const DoubleProperty*>(&other)) {
        value = p->getValue() > 0.0;
    } else if (const BoolProperty* p = dynamic_cast<const BoolProperty*>(&other)) {
        value = p->value;
    } else if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        value = p->getIndex() != 0;
    } else {
        // Any other kind leaves the value as it is and reports that nothing was taken.
        return false;
    }
    return true;
}

}  // namespace Property
}  // namespace Project
