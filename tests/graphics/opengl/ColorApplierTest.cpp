/*
 * These checks cover how ColorApplier hands colours to a subclass: applying a pack reaches the
 * overridden applyColor exactly once with the main colour, and neither the glow factor nor default
 * lighting colours add another call. RecordingApplier keeps each colour it receives, in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/opengl/ColorApplier.h"

using Project::OpenGL::Color;
using Project::OpenGL::ColorApplier;
using Project::OpenGL::ColorPack;
using Project::OpenGL::LightingColors;

namespace {

// Overrides applyColor alone, as the shader-backed appliers may.
class RecordingApplier : public ColorApplier {
public:
    void applyColor(const Color& color) override { applied.push_back(color); }
    std::vector<Color> applied;
};

TEST(ColorApplier, ColourPacksGoThroughTheOverriddenApplyColor) {
    RecordingApplier applier;
    ColorPack pack(Color(Color::orange, 0.5f));
    pack.setGlowFactor(Color(Color::blue, 1), 1);
    applier.applyColorPack(pack);
    applier.applyLightingColors(LightingColors());
    ASSERT_EQ(1u, applier.applied.size());
    EXPECT_EQ(Color(Color::orange, 0.5f), applier.applied[0]);
}

}  // namespace
