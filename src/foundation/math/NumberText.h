#pragma once

// The number text that the math types' text forms are written with.

#include <ostream>
#include <string>

namespace Project {
namespace Math {

// The stream's default precision, and the precision that always identifies a
// double exactly.
constexpr int DEFAULT_SIGNIFICANT_DIGITS = 6;
constexpr int ROUND_TRIP_SIGNIFICANT_DIGITS = 17;

// x in the general format of printf's %g with the given significant digits
// (fixed unless the exponent is below -4 or at least the digit count,
// trailing zeros dropped), independent of the locale. The digit count is
// clamped to 1..17. Not-a-number and
// infinities give "nan", "inf" and "-inf".
std::string doubleText(double x, int significantDigits);

// Writes x as the default stream formatting would (six significant digits)
// when that text reads back as exactly x; otherwise with the fewest further
// digits, up to 17, that do. Saved placements, vectors and angles therefore
// read back bit for bit, while ordinary values such as 0.5 or 90 keep their
// familiar text.
std::ostream& writeRoundTripDouble(std::ostream& out, double x);

}  // namespace Math
}  // namespace Project
