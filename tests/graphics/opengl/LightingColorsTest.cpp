/*
 * Checks that LightingColors starts with opaque black glow and specular colors, and that setting
 * the specular color changes only that color, keeping its alpha of 0.5.
 */
#include <gtest/gtest.h>

#include "foundation/math/Color.h"
#include "graphics/opengl/LightingColors.h"

using Project::OpenGL::Color;
using Project::OpenGL::LightingColors;

namespace {

TEST(LightingColors, StartOpaqueBlack) {
    LightingColors colors;
    EXPECT_EQ(Color(0, 0, 0, 1), colors.getGlowColor());
    EXPECT_EQ(Color(0, 0, 0, 1), colors.getSpecularColor());
    colors.setSpecularColor(Color(Color::cyan, 0.5f));
    EXPECT_EQ(Color(Color::cyan, 0.5f), colors.getSpecularColor());
    EXPECT_EQ(Color(0, 0, 0, 1), colors.getGlowColor());
}

}  // namespace
