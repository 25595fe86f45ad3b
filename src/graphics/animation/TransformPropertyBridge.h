/*
 * Uses the property folder's transform property header when the compiler can find it; otherwise it
 * declares a property here that holds one transform by value and reads, writes and prints it
 * through the shared transform text helpers.
 */
#pragma once

// Stands in for the transform property until the property folder provides
// it; removed as soon as it does.

#if __has_include("level/property/Transform2DProperty.h")
#include "level/property/Transform2DProperty.h"
#else
#include <sstream>
#include <string>

#include "foundation/math/Transform2D.h"
#include "level/property/Property.h"
#include "level/property/PropertyType.h"
#include "level/property/Transform2DText.h"

namespace Project {
namespace Property {

class Transform2DProperty : public Property {
public:
    Transform2DProperty(const std::string& name, const Math::Transform2D& value) : Property(name), value(value) {}
    const Math::Transform2D& getValue() const { return value; }
    std::ostream& write(std::ostream& out, const std::string&) const override { return writeTransform2D(out, value); }
    std::istream& read(std::istream& in, const std::string&) override { return readTransform2D(in, value); }
    // The text is exactly what write produces, so it always matches the serialized form.
    std::string getValueText() const override {
        std::ostringstream text;
        writeTransform2D(text, value);
        return text.str();
    }
    int getTypeId() const override { return transform2DType; }
    Property* clone() const override { return new Transform2DProperty(*this); }
    bool equals(const Property& other) const override {
        // The cast yields null for any other property type, which then compares unequal instead of
        // failing.
        const Transform2DProperty* same = dynamic_cast<const Transform2DProperty*>(&other);
        return same && same->value == value;
    }
    bool assign(const Property& other) override {
        const Transform2DProperty* same = dynamic_cast<const Transform2DProperty*>(&other);
        // For any other type the value stays as it was and false tells the caller nothing was
        // copied.
        if (same) value = same->value;
        return same != nullptr;
    }

private:
    Math::Transform2D value;
};

}  // namespace Property
}  // namespace Project
#endif
