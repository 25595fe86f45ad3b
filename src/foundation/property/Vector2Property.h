#pragma once

#include <string>

#include "foundation/math/Vector2.h"
#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// A 2-D vector in the form (x,y). Compares with and takes values from
// vector properties only.
class Vector2Property : public Property {
public:
    Vector2Property(const std::string& name, const Math::Vector2& value);

    const Math::Vector2& getValue() const { return value; }
    void setValue(const Math::Vector2& v) { value = v; }

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // A vector that cannot be read fails the stream and keeps the value.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    std::string getValueText() const override;
    int getTypeId() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    Math::Vector2 value;
};

}  // namespace Property
}  // namespace Project
