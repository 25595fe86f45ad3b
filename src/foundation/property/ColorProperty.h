#pragma once

#include <string>

#include "foundation/math/Color.h"
#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// A colour, written in the eight-digit '#' form and read in any of the
// colour's text forms ('f', 'i' or '#'). Compares (by 8-bit forms) with and
// takes values from colour properties only.
class ColorProperty : public Property {
public:
    // The default is opaque white, the value a colour property made from its
    // type alone starts with.
    explicit ColorProperty(const std::string& name, const OpenGL::Color& value = OpenGL::Color());

    const OpenGL::Color& getValue() const { return value; }
    void setValue(const OpenGL::Color& c) { value = c; }

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // A colour cut short fails the stream and keeps the value.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    std::string getValueText() const override;
    int getTypeId() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    OpenGL::Color value;
};

}  // namespace Property
}  // namespace Project
