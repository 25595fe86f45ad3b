#pragma once

#include <string>

#include "foundation/math/Transform2D.h"
#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// A placement (translation, scale, global scale, rotation), written as the
// transform's property table. Compares with and takes values from transform
// properties only.
class Transform2DProperty : public Property {
public:
    Transform2DProperty(const std::string& name, const Math::Transform2D& value);

    const Math::Transform2D& getValue() const { return value; }
    void setValue(const Math::Transform2D& t) { value = t; }

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // A table that cannot be read fails the stream and keeps the value.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    std::string getValueText() const override;
    int getTypeId() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    Math::Transform2D value;
};

}  // namespace Property
}  // namespace Project
