// The slot tables that drawing code relies on instead of GL locations.
#include <gtest/gtest.h>

#include <string>

#include "graphics/shader/ShaderSlots.h"

using namespace Project::Shader;

namespace {

TEST(ShaderSlots, LayersFeedTheirSamplers) {
    EXPECT_EQ(samplerSlotForLayer(0), colorMapUniform);
    EXPECT_EQ(samplerSlotForLayer(1), glowMapUniform);
    EXPECT_EQ(samplerSlotForLayer(2), specularMapUniform);
    EXPECT_EQ(std::string(uniformName(samplerSlotForLayer(1))), "glowMap");
    EXPECT_EQ(std::string(uniformName(samplerSlotForLayer(2))), "specularMap");
    // Any other layer gives a slot that names no uniform.
    EXPECT_EQ(samplerSlotForLayer(3), 9);
    EXPECT_EQ(samplerSlotForLayer(-1), 9);
    EXPECT_EQ(uniformName(9), nullptr);
    EXPECT_EQ(attributeName(4), nullptr);
    EXPECT_EQ(std::string(uniformName(textureEnabledUniform)), "textureEnabled");
    EXPECT_EQ(std::string(attributeName(glowColorAttribute)), "vertexGlowColor");
}

}  // namespace
