#pragma once

// The fixed slots through which drawing code reaches the uniforms and
// vertex attributes of the current shader, and the sampler slot that each
// texture-pack layer feeds.

namespace Project {
namespace Shader {

enum UniformSlot {
    colorMapUniform = 0,
    specularMapUniform = 1,
    glowMapUniform = 2,
    lightMapUniform = 3,
    textureEnabledUniform = 4,
    ambientLightUniform = 5,
    lightExpansionFactorUniform = 6,
    lightPositionUniform = 7,
    lightRadiusUniform = 8,
    uniformSlotCount = 9
};

enum AttributeSlot {
    specularFactorAttribute = 0,
    glowFactorAttribute = 1,
    specularColorAttribute = 2,
    glowColorAttribute = 3,
    attributeSlotCount = 4
};

// The GLSL names: "colorMap", ... ; null outside the slots.
const char* uniformName(int slot);
// "vertexSpecularFactor", ... ; null outside the slots.
const char* attributeName(int slot);

// Layer 0 (colour) -> colorMapUniform, 1 (glow) -> glowMapUniform, 2
// (specular) -> specularMapUniform; any other layer -> 9, no uniform slot.
int samplerSlotForLayer(int layer);

}  // namespace Shader
}  // namespace Project
