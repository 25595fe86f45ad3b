/*
 * Implements the whole-number property. Its limits start as the full int range, and the typedata
 * constructor narrows them before storing the value. equals and assign accept int, double, bool
 * and enum properties and turn each into an int or compare it as one. Doubles are truncated and
 * saturated, and enum indices above INT_MAX become INT_MAX.
 */
#include "foundation/property/IntProperty.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/EnumProperty.h"

namespace Project {
namespace Property {

int IntProperty::defaultMinimum() { return INT_MIN; }

int IntProperty::defaultMaximum() { return INT_MAX; }

namespace {

// Truncation toward zero, saturated at the int range (a plain conversion of
// a double outside it is undefined); not-a-number gives 0.
int truncateToInt(double v) {
    // Every comparison with not-a-number is false, so without this test it would fall through both
    // range checks to the undefined cast.
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    // Both bounds convert to double exactly, so 2147483647.5 gives INT_MAX, -3e9 gives INT_MIN and
    // -2.7 truncates to -2.
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
}

int indexToInt(unsigned int index) {
    // An index of 3000000000 gives INT_MAX, as the signed cast of it would not.
    return index > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(index);
}

}  // namespace

IntProperty::IntProperty(const std::string& name, int value)
    : GenericNumberProperty<int>(name, value, defaultMinimum(), defaultMaximum()) {}

IntProperty::IntProperty(const std::string& name, const std::string& typeData, int value)
    : GenericNumberProperty<int>(name, value, defaultMinimum(), defaultMaximum()) {
    // The base constructor only saw the default limits, so the value is set again once the
    // typedata limits are in place.
    applyLimits<IntProperty>(typeData, defaultMinimum(), defaultMaximum());
    setValue(value);
}

PropertyTypeId IntProperty::getTypeId() const { return intType; }

std::string IntProperty::getTypeData() const {
    return writeLimits<IntProperty>(defaultMinimum(), defaultMaximum());
}

Property* IntProperty::clone() const {
    // The copy starts with the default limits, so the value it is built with is kept before the
    // limits are copied over.
    IntProperty* copy = new IntProperty(getName(), getValue());
    copy->setMaximum(getMaximum());
    copy->setMinimum(getMinimum());
    return copy;
}

bool IntProperty::equals(const Property& other) const {
    if (const IntProperty* p = dynamic_cast<const IntProperty*>(&other)) {
        return p->getValue() == getValue();
    }
    if (const DoubleProperty* p = dynamic_cast<const DoubleProperty*>(&other)) {
        // Every 32-bit int converts to double exactly, so this is an exact comparison.
        return p->getValue() == static_cast<double>(getValue());
    }
    if (const BoolProperty* p = dynamic_cast<const BoolProperty*>(&other)) {
        // Only positive values count as true here, so -1 equals a false bool property.
        return p->getValue() == (getValue() > 0);
    }
    if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        // Both sides are widened to 64 bits, so a negative value never equals any index. An index
        // above INT_MAX never equals any value, although assign turns it into INT_MAX.
        return static_cast<std::int64_t>(p->getIndex()) == getValue();
    }
    return false;
}

bool IntProperty::assign(const Property& other) {
    if (const IntProperty* p = dynamic_cast<const IntProperty*>(&other)) {
        setValue(p->getValue());
    } else if (const DoubleProperty* p = dynamic_cast<const DoubleProperty*>(&other)) {
        setValue(truncateToInt(p->getValue()));
    } else if (const BoolProperty* p = dynamic_cast<const BoolProperty*>(&other)) {
        setValue(p->getValue() ? 1 : 0);
    } else if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        setValue(indexToInt(p->getIndex()));
    } else {
        return false;
    }
    return true;
}

}  // namespace Property
}  // namespace Project
