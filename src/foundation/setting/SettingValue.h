#pragma once

#include <cstdint>
#include <string>

namespace Project {
namespace Setting {

// One setting's value. The text is parsed once, when the value is built, so
// that reading a number every frame costs nothing.
//
// Invariants: the unset value has set == false, number == false, both numbers 0
// and an empty text; every other value has set == true. When number is false,
// the int value is 0 and the double value 0.0.
class SettingValue {
public:
    // The unset value: what a key that no settings file named reads as.
    SettingValue();
    // Parsed by the setting text rule: a number when the text begins with one.
    explicit SettingValue(const std::string& text);
    explicit SettingValue(int32_t value);
    // The text is the double with six significant digits.
    explicit SettingValue(double value);

    bool isSet() const { return set; }
    bool isNumber() const { return number; }
    int32_t getInt() const { return intValue; }
    double getDouble() const { return doubleValue; }
    const std::string& getString() const { return text; }

private:
    void parseText();

    bool set;
    bool number;
    int32_t intValue;
    double doubleValue;
    std::string text;
};

}  // namespace Setting
}  // namespace Project
