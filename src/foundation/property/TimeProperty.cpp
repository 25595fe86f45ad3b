/*
 * Implements the time property on GenericNumberProperty. Its default limits are the int32 extremes
 * passed to Timing::Time's int32 constructor, and typedata is parsed into and written from limits
 * relative to those defaults. Equality and assignment also accept int properties, taken as
 * milliseconds, and double properties, taken as seconds.
 */
#include "foundation/property/TimeProperty.h"

#include <climits>

#include "foundation/property/DoubleProperty.h"
#include "foundation/property/IntProperty.h"

namespace Project {
namespace Property {

Timing::Time TimeProperty::defaultMinimum() {
    return Timing::Time(static_cast<std::int32_t>(INT_MIN));
}

Timing::Time TimeProperty::defaultMaximum() {
    return Timing::Time(static_cast<std::int32_t>(INT_MAX));
}

TimeProperty::TimeProperty(const std::string& name, const Timing::Time& value)
    : GenericNumberProperty<Timing::Time>(name, value, defaultMinimum(), defaultMaximum()) {}

TimeProperty::TimeProperty(const std::string& name, const std::string& typeData,
                           const Timing::Time& value)
    : GenericNumberProperty<Timing::Time>(name, value, defaultMinimum(), defaultMaximum()) {
    // The value is set again after applyLimits, so setValue runs with the typedata's limits in
    // place rather than the defaults the base constructor used.
    applyLimits<TimeProperty>(typeData, defaultMinimum(), defaultMaximum());
    setValue(value);
}

PropertyTypeId TimeProperty::getTypeId() const { return timeType; }

std::string TimeProperty::getTypeData() const {
    return writeLimits<TimeProperty>(defaultMinimum(), defaultMaximum());
}

Property* TimeProperty::clone() const {
    TimeProperty* copy = new TimeProperty(getName(), getValue());
    // The copy is built with default limits and then takes this property's limits, so its typedata
    // matches the original's.
    copy->setMaximum(getMaximum());
    copy->setMinimum(getMinimum());
    return copy;
}

bool TimeProperty::equals(const Property& other) const {
    if (const IntProperty* p = dynamic_cast<const IntProperty*>(&other)) {
        // Example: a time of 1500 ms equals an int property of 1500 and a double property of 1.5.
        return getValue().getMilliseconds() == p->getValue();
    }
    if (const DoubleProperty* p = dynamic_cast<const DoubleProperty*>(&other)) {
        return getValue().getSeconds() == p->getValue();
    }
    if (const TimeProperty* p = dynamic_cast<const TimeProperty*>(&other)) {
        return getValue().getMilliseconds() == p->getValue().getMilliseconds();
    }
    return false;
}

bool TimeProperty::assign(const Property& other) {
    if (const IntProperty* p = dynamic_cast<const IntProperty*>(&other)) {
        // The int is cast to int32 before it becomes milliseconds, while the double branch builds
        // the time from seconds.
        setValue(Timing::Time(static_cast<std::int32_t>(p->getValue())));
    } else if (const DoubleProperty* p = dynamic_cast<const DoubleProperty*>(&other)) {
        setValue(Timing::Time(p->getValue()));
    } else if (const TimeProperty* p = dynamic_cast<const TimeProperty*>(&other)) {
        setValue(p->getValue());
    } else {
        return false;
    }
    return true;
}

}  // namespace Property
}  // namespace Project
