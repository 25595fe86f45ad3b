#pragma once

#include <cstdint>

#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Shader {

class GlobalShaderManager;
class UniformValue;

// Sets uniforms and vertex attributes of the current shader by slot
// (ShaderSlots.h), so that drawing code never handles GL locations. Every
// setter does nothing while the location is negative, which it is whenever
// no shader is current or the program has no such active variable. A
// uniform is uploaded only when the program does not hold the value already
// (as far as it was set through here).
class UniformInterface {
public:
    explicit UniformInterface(GlobalShaderManager* manager);

    int32_t getUniformLocation(int slot) const;
    int32_t getAttributeLocation(int slot) const;

    void setUniformInt(int slot, int value);
    void setUniformIntArray(int slot, const int* values, int count);
    // Two floats.
    void setUniformVector2(int slot, const Math::Vector2& value);
    // One vector of four floats.
    void setUniformColor(int slot, const OpenGL::Color& value);
    void setUniformFloat(int slot, float value);
    // The current value of the generic vertex attribute, four floats.
    void setAttributeColor(int slot, const OpenGL::Color& value);

    // Uploads to the program in use every value set on its shader (through
    // any of the shader's programs) that it does not hold yet.
    void bringUpToFamily();

private:
    void setUniform(int slot, const UniformValue& value);

    GlobalShaderManager* manager;  // the owner
};

}  // namespace Shader
}  // namespace Project
