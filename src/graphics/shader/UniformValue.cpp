/*
 * Stores a uniform value as its kind, element count and raw 32-bit words, so that two values can
 * be compared bit for bit and uploaded through the matching glUniform call. An unset value equals
 * nothing, itself included, which makes unknown program contents always trigger an upload.
 */
#include "graphics/shader/UniformValue.h"

#include <GL/glew.h>

#include <cstring>

namespace Project {
namespace Shader {

// Unused words are zeroed, so the memcmp over all four words in operator== also sees equal
// padding.
UniformValue::UniformValue() : kind(noValue), count(0), words{0, 0, 0, 0} {}

// ofInt(5) stores count 1 and words {5,0,0,0}, first as an int array and then relabelled, so it
// never equals ofIntArray of that same single 5.
UniformValue UniformValue::ofInt(int value) { return ofIntArray(&value, 1).withKind(intValue); }

UniformValue UniformValue::ofIntArray(const int* values, int count) {
    UniformValue result;
    if (!values || count < 1 || count > maxCount) return result;
    result.kind = intArrayValue;
    result.count = count;
    std::memcpy(result.words, values, sizeof(int) * static_cast<size_t>(count));
    return result;
}

UniformValue UniformValue::ofFloat(float value) {
    UniformValue result;
    result.kind = floatValue;
    result.count = 1;
    std::memcpy(result.words, &value, sizeof(float));
    return result;
}

UniformValue UniformValue::ofVector2(float x, float y) {
    const float values[2] = {x, y};
    UniformValue result;
    result.kind = vector2Value;
    result.count = 2;
    std::memcpy(result.words, values, sizeof(values));
    return result;
}

UniformValue UniformValue::ofVector4(const float* values) {
    UniformValue result;
    if (!values) return result;
    result.kind = vector4Value;
    result.count = 4;
    std::memcpy(result.words, values, 4 * sizeof(float));
    return result;
}

// The relabel leaves an unset value unset, so a failed array build cannot turn into a valid int.
UniformValue UniformValue::withKind(Kind newKind) const {
    UniformValue result(*this);
    if (result.kind != noValue) result.kind = newKind;
    return result;
}

// By bits, 0.0f and -0.0f count as different and both get uploaded, while a NaN equals a NaN with
// the same bits.
bool UniformValue::operator==(const UniformValue& other) const {
    // Bits, not numbers: a value is kept exactly as it was uploaded.
    return kind != noValue && kind == other.kind && count == other.count &&
           std::memcmp(words, other.words, sizeof(words)) == 0;
}

// The words are copied into typed arrays instead of being cast, and each kind then uses its own GL
// call. A vector4 is one vec4, and an int array sends only count elements.
void UniformValue::upload(int32_t location) const {
    if (location < 0) return;
    int ints[maxCount];
    float floats[maxCount];
    std::memcpy(ints, words, sizeof(words));
    std::memcpy(floats, words, sizeof(words));
    switch (kind) {
        case intValue: glUniform1i(location, ints[0]); break;
        case intArrayValue: glUniform1iv(location, count, ints); break;
        case floatValue: glUniform1f(location, floats[0]); break;
        case vector2Value: glUniform2f(location, floats[0], floats[1]); break;
        case vector4Value: glUniform4fv(location, 1, floats); break;
        case noValue: break;
    }
}

}  // namespace Shader
}  // namespace Project
