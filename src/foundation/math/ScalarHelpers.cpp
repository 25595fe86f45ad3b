#include "foundation/math/ScalarHelpers.h"

#include <cmath>

namespace Project {
namespace Math {

namespace {

// Converts an already whole (or truncatable) double to int32_t. Values beyond
// the 32-bit range saturate and not-a-number gives 0, so that a point far off
// a grid or a division by a zero cell size cannot make the conversion
// undefined.
int32_t toInt32(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

}  // namespace

int32_t roundToInt(double x)
{
    if (x >= 0.0)
        return toInt32(x + 0.5);
    return toInt32(std::ceil(x - 0.5));
}

double roundToWhole(double x)
{
    return static_cast<double>(roundToInt(x));
}

int32_t roundHalfUp(double x)
{
    return toInt32(x + 0.5);
}

double absoluteValue(double x)
{
    return std::fabs(x);
}

bool isZeroInt(int32_t i)
{
    return i == 0;
}

bool isInRange(double x, double a, double b)
{
    if (a <= b)
        return a <= x && x <= b;
    return b <= x && x <= a;
}

float maxOf(float a, float b)
{
    return b > a ? b : a;
}

double maxOf(double a, double b)
{
    return b > a ? b : a;
}

float minOf(float a, float b)
{
    return b < a ? b : a;
}

double minOf(double a, double b)
{
    return b < a ? b : a;
}

double signum(double x)
{
    if (x < 0.0)
        return -1.0;
    if (x > 0.0)
        return 1.0;
    return 0.0;
}

}  // namespace Math
}  // namespace Project
