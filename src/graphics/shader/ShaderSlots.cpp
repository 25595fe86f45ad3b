/*
 * Maps slot numbers to the GLSL variable names looked up in each program, in the order of the
 * UniformSlot and AttributeSlot enums. It also maps texture layers to sampler slots.
 */
#include "graphics/shader/ShaderSlots.h"

namespace Project {
namespace Shader {

namespace {

const char* const uniformNames[uniformSlotCount] = {
    "colorMap", "specularMap", "glowMap", "lightMap", "textureEnabled",
    "ambientLight", "lightExpansionFactor", "lightPosition", "lightRadius"};

const char* const attributeNames[attributeSlotCount] = {
    "vertexSpecularFactor", "vertexGlowFactor", "vertexSpecularColor", "vertexGlowColor"};

}  // namespace

const char* uniformName(int slot) {
    return slot >= 0 && slot < uniformSlotCount ? uniformNames[slot] : nullptr;
}

const char* attributeName(int slot) {
    return slot >= 0 && slot < attributeSlotCount ? attributeNames[slot] : nullptr;
}

// Layer order (colour, glow, specular) differs from slot order, where specular is 1 and glow is 2.
// The default 9 is rejected by every slot range check.
int samplerSlotForLayer(int layer) {
    switch (layer) {
        case 0: return colorMapUniform;
        case 1: return glowMapUniform;
        case 2: return specularMapUniform;
        default: return uniformSlotCount;
    }
}

}  // namespace Shader
}  // namespace Project
