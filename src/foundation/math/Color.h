#pragma once

// The colour value that tints everything drawn: red, green, blue and alpha as
// floats in [0, 1]. Every setter clamps, so a colour never leaves that range
// whatever arithmetic produced it. Colours compare by their 8-bit forms, the
// precision the game writes them in.
//
// This file also holds the colour's text forms, which always travel with the
// value. The colour keeps the OpenGL namespace it is known by everywhere, but
// it is a plain value that the property, resource and settings code below the
// drawing code reads and writes; the three calls that hand a colour to OpenGL
// are in graphics/opengl/ColorGL.h.

#include <istream>
#include <ostream>
#include <string>

namespace Project {
namespace OpenGL {

class Color {
public:
    // Indexes of the named colours for Color(namedColor, alpha).
    enum NamedColor {
        red = 0,
        green = 1,
        blue = 2,
        white = 3,
        black = 4,
        lightGrey = 5,
        grey = 6,
        darkGrey = 7,
        yellow = 8,
        orange = 9,
        purple = 10,
        indigo = 11,
        violet = 12,
        pink = 13,
        brown = 14,
        teal = 15,
        skyBlue = 16,
        cyan = 17,
        namedColorCount = 18
    };

    // Opaque white.
    Color();
    // Each component clamped to [0, 1].
    Color(float r, float g, float b, float a);
    // Red, green and blue of a named colour with the given alpha (clamped).
    // An index outside the palette gives white's red, green and blue.
    Color(int namedColor, float alpha);
    // Opaque white, then one colour read from text by readColor; what the
    // text does not supply stays white.
    explicit Color(const std::string& text);
    // From 8-bit components (0-255), each clamped after conversion. A named
    // function rather than a constructor, so that Color(1, 0, 0, 1) can never
    // silently mean almost black.
    static Color fromInts(int r, int g, int b, int a);

    // Index 0 red, 1 green, 2 blue, 3 alpha; any other index reads 0 and
    // writes nothing.
    float getComponent(int index) const;
    int getComponentInt(int index) const;
    float getRed() const { return components[0]; }
    float getGreen() const { return components[1]; }
    float getBlue() const { return components[2]; }
    float getAlpha() const { return components[3]; }
    int getRedInt() const { return getComponentInt(0); }
    int getGreenInt() const { return getComponentInt(1); }
    int getBlueInt() const { return getComponentInt(2); }
    int getAlphaInt() const { return getComponentInt(3); }
    // The four floats in component order, as glColor4fv takes them.
    const float* data() const { return components; }

    void setRed(float value) { setComponent(0, value); }
    void setGreen(float value) { setComponent(1, value); }
    void setBlue(float value) { setComponent(2, value); }
    void setAlpha(float value) { setComponent(3, value); }
    void setRedInt(int value) { setComponentInt(0, value); }
    void setGreenInt(int value) { setComponentInt(1, value); }
    void setBlueInt(int value) { setComponentInt(2, value); }
    void setAlphaInt(int value) { setComponentInt(3, value); }
    void setComponent(int index, float value);
    void setComponentInt(int index, int value);
    // The component times factor, clamped.
    void scaleComponent(int index, float factor);
    // All four from an array in component order.
    void setAll(const float values[4]);
    void setAllInts(const int values[4]);

    // All four 8-bit forms 255 / all four 0.
    bool isOpaqueWhite() const;
    bool isZero() const;

    // Component-wise sum, clamped.
    Color operator+(const Color& other) const;
    // Component-wise product.
    Color operator*(const Color& other) const;
    // All four components, alpha included, times factor, clamped.
    Color scaled(float factor) const;
    // In place, component-wise product.
    void multiply(const Color& other);

    // Equal when all four 8-bit forms are equal: 0.5 and 0.501 both give 128.
    bool operator==(const Color& other) const;
    bool operator!=(const Color& other) const;

private:
    float components[4];
};

// The 8-bit form of a component: value * 255 + 0.5, truncated.
int colorFloatToInt(float value);
// An 8-bit form back to a float in [0, 1] (clamped).
float colorIntToFloat(int value);

// Text modes of writeColor.
enum ColorTextMode {
    floatColorText = 0,  // f1,0,0,1
    intColorText = 1,    // i255,0,0,255
    hexColorText = 2     // #ff0000ff
};

// Writes the colour in the given mode; an unknown mode writes the
// hexadecimal form, the one every file of the game holds.
std::ostream& writeColor(std::ostream& out, const Color& color, int mode = hexColorText);
// Skips blanks and reads one colour in any of the three forms: 'f' or 'i'
// and four numbers, each pair separated by exactly one non-blank character;
// '#' and three hexadecimal pairs, then a fourth pair for alpha when a hex
// digit follows at once (otherwise alpha keeps its value). Any other first
// character ends the read there and the colour keeps its value.
// A form cut short, or a pair holding a non-hex character, fails the stream
// and leaves the colour unchanged.
std::istream& readColor(std::istream& in, Color& color);
// The hexadecimal form.
std::ostream& operator<<(std::ostream& out, const Color& color);

}  // namespace OpenGL
}  // namespace Project
