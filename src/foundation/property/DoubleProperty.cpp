/*
 * Implements the floating-point property on the clamping number base. Its default limits are the
 * finite doubles, and its typedata is the limit table that the base writes and reads. Comparisons
 * and conversions map int, bool and enum values onto doubles.
 */
#include "foundation/property/DoubleProperty.h"

#include <limits>

#include "foundation/property/BoolProperty.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/IntProperty.h"

namespace Project {
namespace Property {

double DoubleProperty::defaultMinimum() { return -std::numeric_limits<double>::max(); }

double DoubleProperty::defaultMaximum() { return std::numeric_limits<double>::max(); }

DoubleProperty::DoubleProperty(const std::string& name, double value)
    : GenericNumberProperty<double>(name, value, defaultMinimum(), defaultMaximum()) {}

// The base constructor stores value unclamped, within the default limits.
DoubleProperty::DoubleProperty(const std::string& name, const std::string& typeData, double value)
    : GenericNumberProperty<double>(name, value, defaultMinimum(), defaultMaximum()) {
    // applyLimits stores the limits without clamping, so the following setValue does it. For
    // example, typedata "< min: 0 max: 1 >" with value 5 gives 1.
    applyLimits<DoubleProperty>(typeData, defaultMinimum(), defaultMaximum());
    setValue(value);
}

PropertyTypeId DoubleProperty::getTypeId() const { return doubleType; }

std::string DoubleProperty::getTypeData() const {
    // Only limits that differ from the finite-double defaults are written, so a property with
    // default limits has empty typedata.
    return writeLimits<DoubleProperty>(defaultMinimum(), defaultMaximum());
}

Property* DoubleProperty::clone() const {
    // The copy starts with the default limits. The setters then take the source's limits, and each
    // one clamps the value again.
    DoubleProperty* copy = new DoubleProperty(getName(), getValue());
    copy->setMaximum(getMaximum());
    copy->setMinimum(getMinimum());
    return copy;
}

bool DoubleProperty::equals(const Property& other) const {
    if (const IntProperty* p = dynamic_cast<const IntProperty*>(&other)) {
        // Int comparisons follow the int property's own rule.
        return p->equals(*this);
    }
    if (const DoubleProperty* p = dynamic_cast<const DoubleProperty*>(&other)) {
        return p->getValue() == getValue();
    }
    if (const BoolProperty* p = dynamic_cast<const BoolProperty*>(&other)) {
        // True equals any positive value, and false equals zero or below: 0.3 equals true, while
        // -1 equals false.
        return p->getValue() == (getValue() > 0.0);
    }
    if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        // The enum index is compared as a number: index 2 equals 2.0.
        return static_cast<double>(p->getIndex()) == getValue();
    }
    return false;
}

bool DoubleProperty::assign(const Property& other) {
    if (const IntProperty* p = dynamic_cast<const IntProperty*>(&other)) {
        // Every converted value passes through setValue, so it is clamped to this property's
        // limits.
        setValue(static_cast<double>(p->getValue()));
    } else if (const DoubleProperty* p = dynamic_cast<const DoubleProperty*>(&other)) {
        setValue(p->getValue());
    } else if (const BoolProperty* p = dynamic_cast<const BoolProperty*>(&other)) {
        // True becomes 1.0 and false 0.0, and both are clamped as well: with a maximum of 0.5,
        // true becomes 0.5.
        setValue(p->getValue() ? 1.0 : 0.0);
    } else if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        setValue(static_cast<double>(p->getIndex()));
    } else {
        return false;
    }
    return true;
}

}  // namespace Property
}  // namespace Project
