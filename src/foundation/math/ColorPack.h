#pragma once

// The pair of colours everything lit by the shaders carries: the main colour
// (key "main") and the glow factor (key "glowFac"), both opaque white by
// default. Its text form is a property table and lives beside the property
// table (foundation/property/ColorPackText.h), so that the pack stays a
// plain value.

#include <string>

#include "foundation/math/Color.h"

namespace Project {
namespace OpenGL {

class ColorPack {
public:
    enum Index { mainIndex = 0, glowFactorIndex = 1, colorCount = 2 };

    // Both colours opaque white.
    ColorPack();
    // The given main colour; the glow factor stays white.
    explicit ColorPack(const Color& mainColor);

    // Index 0 or 1; any other index reads opaque white and writes nothing.
    Color getColor(int index) const;
    const Color& getMainColor() const { return colors[mainIndex]; }
    const Color& getGlowFactor() const { return colors[glowFactorIndex]; }
    void setColor(int index, const Color& color);
    void setMainColor(const Color& color) { setColor(mainIndex, color); }
    // Stores color at index, then replaces its alpha.
    void setColorAlpha(int index, const Color& color, float alpha);
    // setColorAlpha for the glow factor.
    void setGlowFactor(const Color& color, float alpha);
    void setAllColors(const Color& color);
    void resetToWhite();

    // A component (0 red .. 3 alpha) of both colours, clamped.
    void setComponent(int componentIndex, float value);
    void scaleComponent(int componentIndex, float factor);

    // Both colours opaque white in their 8-bit forms.
    bool isWhite() const;
    // Both pairs equal in their 8-bit forms.
    bool operator==(const ColorPack& other) const;
    bool operator!=(const ColorPack& other) const;

    // In place, colour by colour, component-wise.
    void multiply(const ColorPack& other);
    // The component-wise product; a white other gives an exact copy of this.
    ColorPack product(const ColorPack& other) const;
    // Fraction 0 gives first and 1 gives second exactly; in between each
    // colour is first * (1 - fraction) + second * fraction, clamped, except
    // that a colour equal in both packs is taken unchanged from first so that
    // a blend never drifts a colour that does not change. The fraction is
    // not clamped.
    static ColorPack mix(const ColorPack& first, const ColorPack& second, float fraction);

    // "main", "glowFac", or the empty text for any other index.
    static std::string colorKey(int index);

private:
    Color colors[colorCount];
};

}  // namespace OpenGL
}  // namespace Project
