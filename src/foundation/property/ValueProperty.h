#pragma once

#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// The text form of the values a ValueProperty wraps. Each wrapped type
// specializes it beside the name of its property (AngleProperty.h, ...) with
//   typeId               its property type id;
//   write(out, value)    the value's text form;
//   read(in, value)      reads that form into value; a text that cannot be
//                        read fails the stream and keeps the value;
//   show(out, value)     the value as getValueText shows it.
template <typename T>
struct ValueText;

// A property holding one value of a math or colour type (angle, vector,
// transform, colour, colour pack), written and read in the type's own text
// form; the base directory is not used. It carries no typedata, and compares
// with and takes values from properties of the same type only: equal by the
// value's own equality, assigned by a plain copy. AngleProperty,
// Vector2Property, Transform2DProperty, ColorProperty and ColorPackProperty
// name its instances.
template <typename T>
class ValueProperty : public Property {
public:
    // The type's default value: the value a property made from its type
    // alone holds (angle 0, (0, 0), the identity, white, a white pack).
    explicit ValueProperty(const std::string& name) : Property(name), value() {}
    ValueProperty(const std::string& name, const T& value) : Property(name), value(value) {}

    const T& getValue() const { return value; }
    void setValue(const T& v) { value = v; }

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override {
        return ValueText<T>::write(out, value);
    }
    std::istream& read(std::istream& in, const std::string& baseDirectory) override {
        return ValueText<T>::read(in, value);
    }
    std::string getValueText() const override {
        std::ostringstream text;
        ValueText<T>::show(text, value);
        return text.str();
    }
    PropertyTypeId getTypeId() const override { return ValueText<T>::typeId; }
    Property* clone() const override { return new ValueProperty(getName(), value); }
    bool equals(const Property& other) const override {
        const ValueProperty* p = dynamic_cast<const ValueProperty*>(&other);
        return p && p->value == value;
    }
    bool assign(const Property& other) override {
        const ValueProperty* p = dynamic_cast<const ValueProperty*>(&other);
        if (!p) return false;
        value = p->value;
        return true;
    }

private:
    T value;
};

}  // namespace Property
}  // namespace Project
