#pragma once

#include <string>

#include "foundation/property/GenericNumberProperty.h"

namespace Project {
namespace Property {

// A whole number; by default limited only by the 32-bit range.
// Compares with and converts from double, bool and enum properties.
class IntProperty : public GenericNumberProperty<int> {
public:
    // The limits a property has until its typedata or a setter changes them.
    static int defaultMinimum();
    static int defaultMaximum();

    IntProperty(const std::string& name, int value);
    // typeData is a limit table such as < min: 0 max: 10 >.
    IntProperty(const std::string& name, const std::string& typeData, int value);

    PropertyTypeId getTypeId() const override;
    std::string getTypeData() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;
};

}  // namespace Property
}  // namespace Project
