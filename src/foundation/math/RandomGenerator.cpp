#include "foundation/math/RandomGenerator.h"

namespace Project {
namespace Math {

int32_t RandomGenerator::next()
{
    // Unsigned arithmetic wraps modulo 2^32 by definition.
    state = state * 1103515245u + 12345u;
    return static_cast<int32_t>((state >> 16) & 0x7fffu);
}

RandomGenerator& processRandomGenerator()
{
    static RandomGenerator generator;
    return generator;
}

int32_t randomDraw()
{
    return processRandomGenerator().next();
}

}  // namespace Math
}  // namespace Project
