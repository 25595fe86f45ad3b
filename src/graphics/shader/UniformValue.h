#pragma once

#include <cstdint>

namespace Project {
namespace Shader {

// One value as a uniform slot was last given it: its GL type and up to four
// ints or floats. Lets the uniform interface skip an upload of the value a
// program already holds (a software rasteriser revalidates its constants,
// and ends the batch of vertices it was collecting, on every upload) and
// hand what was set on one program of a shader on to another of the same
// shader.
class UniformValue {
public:
    enum Kind { noValue = 0, intValue, intArrayValue, floatValue, vector2Value, vector4Value };
    // The longest int array a value holds; longer ones are never kept.
    static const int maxCount = 4;

    // No value: differs from every value, uploads nothing.
    UniformValue();
    static UniformValue ofInt(int value);
    // No value when count is not 1 to maxCount or values is null.
    static UniformValue ofIntArray(const int* values, int count);
    static UniformValue ofFloat(float value);
    static UniformValue ofVector2(float x, float y);
    static UniformValue ofVector4(const float* values);

    bool isSet() const { return kind != noValue; }
    bool operator==(const UniformValue& other) const;
    bool operator!=(const UniformValue& other) const { return !(*this == other); }

    // Gives the location of the program in use this value; nothing without
    // a value or at a negative location.
    void upload(int32_t location) const;

private:
    // The same value under another kind (no value stays none).
    UniformValue withKind(Kind newKind) const;

    Kind kind;
    int count;
    // The ints or the floats' bits, unused words 0.
    uint32_t words[maxCount];
};

}  // namespace Shader
}  // namespace Project
