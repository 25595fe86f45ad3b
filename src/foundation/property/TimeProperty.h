#pragma once

#include <string>

#include "foundation/property/GenericNumberProperty.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Property {

// A time with limits, written as 'm' and the milliseconds and read as 'm'
// and milliseconds or 's' and seconds. Compares with and converts from int
// properties (milliseconds) and double properties (seconds).
class TimeProperty : public GenericNumberProperty<Timing::Time> {
public:
    // The limits a property has until its typedata or a setter changes them.
    static Timing::Time defaultMinimum();
    static Timing::Time defaultMaximum();

    TimeProperty(const std::string& name, const Timing::Time& value);
    // typeData is a limit table such as < min: m0 max: m5000 >.
    TimeProperty(const std::string& name, const std::string& typeData, const Timing::Time& value);

    PropertyTypeId getTypeId() const override;
    std::string getTypeData() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;
};

}  // namespace Property
}  // namespace Project
