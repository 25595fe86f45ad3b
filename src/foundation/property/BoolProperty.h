#pragma once

#include <string>

#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// A truth value, written as 1 or 0 and shown as "true" or "false".
// Compares with and converts from int, double and enum properties.
class BoolProperty : public Property {
public:
    BoolProperty(const std::string& name, bool value);

    bool getValue() const { return value; }
    void setValue(bool v) { value = v; }

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Only 1 or 0; anything else fails the stream and keeps the value.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    std::string getValueText() const override;
    PropertyTypeId getTypeId() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    bool value;
};

}  // namespace Property
}  // namespace Project
