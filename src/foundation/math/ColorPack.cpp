/*
 * Keeps the pack's two colours in one array that every index-taking accessor reaches through the
 * same bounds check, so an index outside 0..1 reads a default Color and writes nothing. Component
 * edits loop over both colours through Color's own clamping setters, so the pack never holds an
 * out-of-range value. Equality and whiteness compare the 8-bit forms of both colours. product and
 * mix return an input unchanged when they can, so that neutral operations leave exact floats
 * behind.
 */
#include "foundation/math/ColorPack.h"

namespace Project {
namespace OpenGL {

namespace {

// The one guard before every indexed array access in getColor, setColor and setColorAlpha.
bool isPackIndex(int index) { return index >= 0 && index < ColorPack::colorCount; }

}  // namespace

ColorPack::ColorPack() {}

ColorPack::ColorPack(const Color& mainColor) { colors[mainIndex] = mainColor; }

Color ColorPack::getColor(int index) const { return isPackIndex(index) ? colors[index] : Color(); }

void ColorPack::setColor(int index, const Color& color) {
    if (isPackIndex(index)) colors[index] = color;
}

void ColorPack::setColorAlpha(int index, const Color& color, float alpha) {
    if (!isPackIndex(index)) return;
    colors[index] = color;
    // Alpha is replaced after the copy, so the given colour's own alpha is discarded; setAlpha
    // clamps the new one.
    colors[index].setAlpha(alpha);
}

void ColorPack::setGlowFactor(const Color& color, float alpha) {
    setColorAlpha(glowFactorIndex, color, alpha);
}

void ColorPack::setAllColors(const Color& color) {
    for (int i = 0; i < colorCount; ++i) colors[i] = color;
}

void ColorPack::resetToWhite() { setAllColors(Color()); }

void ColorPack::setComponent(int componentIndex, float value) {
    for (int i = 0; i < colorCount; ++i) colors[i].setComponent(componentIndex, value);
}

void ColorPack::scaleComponent(int componentIndex, float factor) {
    for (int i = 0; i < colorCount; ++i) colors[i].scaleComponent(componentIndex, factor);
}

bool ColorPack::isWhite() const {
    return colors[mainIndex].isOpaqueWhite() && colors[glowFactorIndex].isOpaqueWhite();
}

bool ColorPack::operator==(const ColorPack& other) const {
    return colors[mainIndex] == other.colors[mainIndex] &&
           colors[glowFactorIndex] == other.colors[glowFactorIndex];
}

bool ColorPack::operator!=(const ColorPack& other) const { return !(*this == other); }

void ColorPack::multiply(const ColorPack& other) {
    for (int i = 0; i < colorCount; ++i) colors[i].multiply(other.colors[i]);
}

ColorPack ColorPack::product(const ColorPack& other) const {
    ColorPack result = *this;
    // Skipping the multiply matters because white is judged in 8-bit form: a component of 0.999
    // still counts as 255, and multiplying by it would shift this pack's floats slightly.
    if (!other.isWhite()) result.multiply(other);
    return result;
}

ColorPack ColorPack::mix(const ColorPack& first, const ColorPack& second, float fraction) {
    // Exact float comparisons. Between them, with main colours (1,0,0,1) and (0,0,1,1) and
    // fraction 0.25, the loop gives 0.75 * first + 0.25 * second = (0.75,0,0.25,1).
    if (fraction == 0.0f) return first;
    if (fraction == 1.0f) return second;
    ColorPack result;
    for (int i = 0; i < colorCount; ++i) {
        const Color& a = first.colors[i];
        const Color& b = second.colors[i];
        // Colours equal in 8-bit form may still differ a little as floats; taking first's copy
        // keeps an unchanged colour from drifting over repeated blends.
        result.colors[i] = a == b ? a : a.scaled(1.0f - fraction) + b.scaled(fraction);
    }
    return result;
}

std::string ColorPack::colorKey(int index) {
    if (index == mainIndex) return "main";
    if (index == glowFactorIndex) return "glowFac";
    return std::string();
}

}  // namespace OpenGL
}  // namespace Project
