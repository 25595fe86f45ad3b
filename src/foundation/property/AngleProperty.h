#pragma once

#include <string>

#include "foundation/math/Angle.h"
#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// A direction, written as 'd' and degrees and read as 'd' and degrees, 'r'
// and radians or 'v' and a direction vector. Compares with and takes values
// from angle properties only.
class AngleProperty : public Property {
public:
    AngleProperty(const std::string& name, const Math::Angle& value);

    const Math::Angle& getValue() const { return value; }
    void setValue(const Math::Angle& a) { value = a; }

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // An angle that cannot be read fails the stream and keeps the value.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    std::string getValueText() const override;
    int getTypeId() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    Math::Angle value;
};

}  // namespace Property
}  // namespace Project
