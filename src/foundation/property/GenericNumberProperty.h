#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "foundation/property/Property.h"
#include "foundation/property/PropertyTable.h"

namespace Project {
namespace Property {

// A number with limits: the base of the int, double and time properties.
// T needs <, and the stream operators << and >> for its text form.
// Invariant after every setter: minimum <= value <= maximum whenever
// minimum <= maximum (limits read from a typedata text are kept as read, even
// the wrong way round).
template <typename T>
class GenericNumberProperty : public Property {
public:
    const T& getValue() const { return value; }
    const T& getMinimum() const { return minimum; }
    const T& getMaximum() const { return maximum; }

    // Stores v clamped to [minimum, maximum]: the minimum when v is below it,
    // else the maximum when v is above it.
    void setValue(const T& v) {
        if (v < minimum) {
            value = minimum;
        } else if (maximum < v) {
            value = maximum;
        } else {
            value = v;
        }
    }

    // Each limit clamps the current value again.
    void setMinimum(const T& m) {
        minimum = m;
        setValue(value);
    }
    void setMaximum(const T& m) {
        maximum = m;
        setValue(value);
    }

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override {
        return out << value;
    }

    // A text that is no number fails the stream and keeps the value.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override {
        T v = value;
        if (in >> v) setValue(v);
        return in;
    }

    // What write writes, with a fresh stream's formatting.
    std::string getValueText() const override {
        std::ostringstream text;
        text << value;
        return text.str();
    }

protected:
    GenericNumberProperty(const std::string& name, const T& value, const T& lowest,
                          const T& highest)
        : Property(name), value(value), minimum(lowest), maximum(highest) {}

    // The typedata of a number is a property table of "min:" and "max:", each
    // a property of the concrete class P, holding only the limits that differ
    // from the defaults; empty when neither does.
    template <typename P>
    std::string writeLimits(const T& lowest, const T& highest) const {
        if (!differ(minimum, lowest) && !differ(maximum, highest)) return std::string();
        PropertyTable limits;
        if (differ(minimum, lowest)) limits.set("min:", std::make_shared<P>("min:", minimum));
        if (differ(maximum, highest)) limits.set("max:", std::make_shared<P>("max:", maximum));
        std::ostringstream text;
        limits.write(text, std::string());
        return text.str();
    }

    // Reads "min:" and "max:" from a typedata table, each missing one being
    // the default limit, and stores both as read without clamping the value.
    // An empty text changes nothing.
    template <typename P>
    void applyLimits(const std::string& typeData, const T& lowest, const T& highest) {
        if (typeData.empty()) return;
        std::shared_ptr<P> minEntry = std::make_shared<P>("min:", lowest);
        std::shared_ptr<P> maxEntry = std::make_shared<P>("max:", highest);
        PropertyTable limits;
        limits.set("min:", minEntry);
        limits.set("max:", maxEntry);
        std::istringstream text(typeData);
        limits.read(text, std::string());
        minimum = minEntry->getValue();
        maximum = maxEntry->getValue();
    }

private:
    // Limits compare by < alone, so a time compares by its milliseconds.
    static bool differ(const T& a, const T& b) { return a < b || b < a; }

    T value;
    T minimum;
    T maximum;
};

}  // namespace Property
}  // namespace Project
