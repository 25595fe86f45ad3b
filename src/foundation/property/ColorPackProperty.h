#pragma once

#include <string>

#include "foundation/math/ColorPack.h"
#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// A colour pack in the table form of ColorPackText.h. Compares with and takes
// values from colour-pack properties only.
class ColorPackProperty : public Property {
public:
    // The default, both colours white, is the value a colour-pack property
    // made from its type alone starts with.
    explicit ColorPackProperty(const std::string& name,
                               const OpenGL::ColorPack& value = OpenGL::ColorPack());

    const OpenGL::ColorPack& getValue() const { return value; }
    void setValue(const OpenGL::ColorPack& p) { value = p; }

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Both colours are set from the table; one missing from it becomes white.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    // Both colours in the '#' form, each followed by a blank:
    // "#ff0000ff #ffffffff ". Shorter to read than the table.
    std::string getValueText() const override;
    int getTypeId() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    OpenGL::ColorPack value;
};

}  // namespace Property
}  // namespace Project
