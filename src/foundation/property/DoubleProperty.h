#pragma once

#include <string>

#include "foundation/property/GenericNumberProperty.h"

namespace Project {
namespace Property {

// A floating-point number; by default limited only by the finite doubles.
// Written with the stream's current formatting (six significant digits for a
// fresh stream). Compares with and converts from int, bool and enum properties.
class DoubleProperty : public GenericNumberProperty<double> {
public:
    // The limits a property has until its typedata or a setter changes them.
    static double defaultMinimum();
    static double defaultMaximum();

    DoubleProperty(const std::string& name, double value);
    // typeData is a limit table such as < min: 0 max: 1 >.
    DoubleProperty(const std::string& name, const std::string& typeData, double value);

    PropertyTypeId getTypeId() const override;
    std::string getTypeData() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;
};

}  // namespace Property
}  // namespace Project
