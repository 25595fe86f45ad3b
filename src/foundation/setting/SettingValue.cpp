#include "foundation/setting/SettingValue.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include "foundation/misc/StringBuilder.h"

namespace Project {
namespace Setting {

// Truncates toward zero. A double beyond the int range would make the plain
// conversion undefined, so it takes the nearest int; NaN has no int and gives 0.
static int32_t truncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

SettingValue::SettingValue() : set(false), number(false), intValue(0), doubleValue(0.0) {}

SettingValue::SettingValue(const std::string& text)
    : set(true), number(false), intValue(0), doubleValue(0.0), text(text) {
    parseText();
}

SettingValue::SettingValue(int32_t value)
    : set(true), number(true), intValue(value), doubleValue(static_cast<double>(value)) {
    Misc::StringBuilder builder;
    builder.appendInt(value);
    text = builder.str();
}

SettingValue::SettingValue(double value)
    : set(true), number(true), intValue(truncateToInt(value)), doubleValue(value) {
    Misc::StringBuilder builder;
    builder.appendDouble(value);
    text = builder.str();
}

// Only a '.' or a lower-case 'e' makes the text a double; "1E5" is the int 1.
// Extraction skips leading blanks and ignores whatever follows the number, so
// "12abc" is 12. An int that overflows fails the extraction and leaves text.
void SettingValue::parseText() {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    if (text.find_first_of(".e") == std::string::npos) {
        int32_t parsed = 0;
        if (in >> parsed) {
            number = true;
            intValue = parsed;
            doubleValue = static_cast<double>(parsed);
        }
    } else {
        double parsed = 0.0;
        if (in >> parsed) {
            number = true;
            doubleValue = parsed;
            intValue = truncateToInt(parsed);
        }
    }
}

}  // namespace Setting
}  // namespace Project
