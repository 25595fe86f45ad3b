#pragma once

// Small scalar helpers shared by the math value types: rounding, absolute
// value, range tests, min/max and sign. All comparisons are exact.

#include <cstdint>

namespace Project {
namespace Math {

// Nearest integer, halves away from zero: 2.5 -> 3, -2.5 -> -3, -0.4 -> 0.
// Beyond the 32-bit range the result saturates; not-a-number gives 0.
int32_t roundToInt(double x);
// roundToInt returned as a double.
double roundToWhole(double x);
// The integer part (toward zero) of x + 0.5: -2.5 -> -2, -1.6 -> -1.
// Saturates like roundToInt.
int32_t roundHalfUp(double x);

double absoluteValue(double x);
bool isZeroInt(int32_t i);

// a <= x <= b when a <= b, else b <= x <= a: the ends may come in either order.
bool isInRange(double x, double a, double b);

// The larger (smaller) value; on a tie, and when either is not a number, the
// first argument.
float maxOf(float a, float b);
double maxOf(double a, double b);
float minOf(float a, float b);
double minOf(double a, double b);

// -1 for negative x, 1 for positive x, else 0 (also for -0 and not-a-number).
double signum(double x);

}  // namespace Math
}  // namespace Project
