#include "foundation/math/NumberText.h"

#include <charconv>
#include <cmath>

namespace Project {
namespace Math {

std::string doubleText(double x, int significantDigits)
{
    if (std::isnan(x))
        return "nan";
    if (std::isinf(x))
        return x < 0 ? "-inf" : "inf";
    // More than 17 digits add nothing; the clamp also keeps the text within
    // the buffer (a sign, 17 digits, a point and a five-character exponent).
    if (significantDigits < 1)
        significantDigits = 1;
    if (significantDigits > ROUND_TRIP_SIGNIFICANT_DIGITS)
        significantDigits = ROUND_TRIP_SIGNIFICANT_DIGITS;
    char text[40];
    std::to_chars_result written = std::to_chars(
        text, text + sizeof(text), x, std::chars_format::general, significantDigits);
    return std::string(text, written.ptr);
}

std::ostream& writeRoundTripDouble(std::ostream& out, double x)
{
    std::string text;
    for (int digits = DEFAULT_SIGNIFICANT_DIGITS; digits <= ROUND_TRIP_SIGNIFICANT_DIGITS;
         ++digits) {
        text = doubleText(x, digits);
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (back == x)
            break;
    }
    return out << text;
}

}  // namespace Math
}  // namespace Project
