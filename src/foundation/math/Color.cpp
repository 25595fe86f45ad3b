/*
 * Keeps a colour as four floats (red, green, blue, alpha), each clamped into [0, 1] on every
 * write, and derives 8-bit values by rounding when asked. Equality, isZero and isOpaqueWhite
 * compare those 8-bit forms, not the floats. Text goes through readColor and writeColor, where the
 * first character picks the float ('f'), integer ('i') or hex ('#') form; the string constructor
 * and operator<< use them.
 */
#include "foundation/math/Color.h"

#include <sstream>

#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace OpenGL {

namespace {

// Red, green and blue of the named colours as 8-bit components.
const int paletteBytes[Color::namedColorCount][3] = {
    {255, 0, 0},      // red
    {0, 255, 0},      // green
    {0, 0, 255},      // blue
    {255, 255, 255},  // white
    {0, 0, 0},        // black
    {191, 191, 191},  // light grey
    {128, 128, 128},  // grey
    {64, 64, 64},     // dark grey
    {255, 255, 0},    // yellow
    {255, 128, 0},    // orange
    {128, 0, 128},    // purple
    {75, 0, 130},     // indigo
    {128, 0, 255},    // violet
    {255, 192, 203},  // pink
    {150, 75, 0},     // brown
    {0, 128, 128},    // teal
    {135, 206, 235},  // sky blue
    {0, 255, 255},    // cyan
};

// Written so that not-a-number also lands on 0: the invariant is that a
// component is always a real value in [0, 1].
float clampUnit(float value) {
    if (!(value >= 0.0f)) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

bool isComponentIndex(int index) { return index >= 0 && index < 4; }

// Four numbers with exactly one non-blank separator between two of them.
template <typename T>
bool readFourNumbers(std::istream& in, T values[4]) {
    for (int i = 0; i < 4; ++i) {
        char separator = 0;
        // The separator's character is not checked; a failed read returns false before the caller
        // applies anything, so the colour stays as it was.
        if (i > 0 && !(in >> separator)) return false;
        if (!(in >> values[i])) return false;
    }
    return true;
}

bool readHexPair(std::istream& in, int& value) {
    char high = 0, low = 0;
    // The >> reads skip blanks between the two digits, so "f f" reads as one pair.
    if (!(in >> high >> low)) return false;
    if (Misc::hexDigitValue(high) < 0 || Misc::hexDigitValue(low) < 0) {
        in.setstate(std::ios::failbit);
        return false;
    }
    // For example "c8" gives 16 * 12 + 8 = 200.
    value = 16 * Misc::hexDigitValue(high) + Misc::hexDigitValue(low);
    return true;
}

// '#' already read: three pairs and an optional alpha pair.
void readHexColor(std::istream& in, Color& color) {
    int bytes[4] = {0, 0, 0, color.getAlphaInt()};
    for (int i = 0; i < 3; ++i) {
        // A failed pair returns before any component is set, so a short text such as "#ff00"
        // changes nothing.
        if (!readHexPair(in, bytes[i])) return;
    }
    // peek skips no blanks, so an alpha pair counts only right after the third pair: "#ff000080"
    // sets alpha 128, while "#ff0000 80" keeps the alpha.
    const int next = in.peek();
    const bool alphaFollows = next != std::char_traits<char>::eof() &&
                              Misc::hexDigitValue(static_cast<char>(next)) >= 0;
    if (alphaFollows && !readHexPair(in, bytes[3])) return;
    for (int i = 0; i < 3; ++i) color.setComponentInt(i, bytes[i]);
    // Without an alpha pair the float alpha is kept exactly, not its 8-bit form.
    if (alphaFollows) color.setAlphaInt(bytes[3]);
}

}  // namespace

// Rounds half up: 0.5 * 255 = 127.5 becomes 128, and a component counts as 255 from 254.5 / 255
// (about 0.998) upward.
int colorFloatToInt(float value) {
    // Components are in [0, 1], so the result lies in 0..255; the clamp
    // guards callers that pass a raw float.
    return static_cast<int>(static_cast<double>(clampUnit(value)) * 255.0 + 0.5);
}

// Integers beyond 0..255 are clamped, 300 giving 1 and -5 giving 0; within 0..255, colorFloatToInt
// turns the result back into the same integer.
float colorIntToFloat(int value) {
    return clampUnit(static_cast<float>(value / 255.0));
}

Color::Color() : components{1.0f, 1.0f, 1.0f, 1.0f} {}

Color::Color(float r, float g, float b, float a)
    : components{clampUnit(r), clampUnit(g), clampUnit(b), clampUnit(a)} {}

Color::Color(int namedColor, float alpha) : Color() {
    // An unknown name leaves the colour white, but the alpha is still applied.
    if (namedColor >= 0 && namedColor < namedColorCount) {
        for (int i = 0; i < 3; ++i) setComponentInt(i, paletteBytes[namedColor][i]);
    }
    setAlpha(alpha);
}

Color::Color(const std::string& text) : Color() {
    // A text that does not parse leaves the default opaque white; the stream and its error are
    // dropped.
    std::istringstream in(text);
    readColor(in, *this);
}

Color Color::fromInts(int r, int g, int b, int a) {
    const int values[4] = {r, g, b, a};
    Color color;
    color.setAllInts(values);
    return color;
}

float Color::getComponent(int index) const {
    // An index outside 0..3 reads as 0, and setComponent ignores it.
    return isComponentIndex(index) ? components[index] : 0.0f;
}

int Color::getComponentInt(int index) const { return colorFloatToInt(getComponent(index)); }

void Color::setComponent(int index, float value) {
    if (isComponentIndex(index)) components[index] = clampUnit(value);
}

void Color::setComponentInt(int index, int value) { setComponent(index, colorIntToFloat(value)); }

void Color::scaleComponent(int index, float factor) {
    setComponent(index, getComponent(index) * factor);
}

void Color::setAll(const float values[4]) {
    for (int i = 0; i < 4; ++i) setComponent(i, values[i]);
}

void Color::setAllInts(const int values[4]) {
    for (int i = 0; i < 4; ++i) setComponentInt(i, values[i]);
}

bool Color::isOpaqueWhite() const {
    for (int i = 0; i < 4; ++i) {
        if (getComponentInt(i) != 255) return false;
    }
    return true;
}

bool Color::isZero() const {
    for (int i = 0; i < 4; ++i) {
        if (getComponentInt(i) != 0) return false;
    }
    return true;
}

Color Color::operator+(const Color& other) const {
    Color sum;
    // Sums are clamped per component, alpha included, so 0.7 + 0.6 gives 1.
    for (int i = 0; i < 4; ++i) sum.setComponent(i, components[i] + other.components[i]);
    return sum;
}

Color Color::operator*(const Color& other) const {
    Color product = *this;
    product.multiply(other);
    return product;
}

Color Color::scaled(float factor) const {
    Color result = *this;
    for (int i = 0; i < 4; ++i) result.scaleComponent(i, factor);
    return result;
}

void Color::multiply(const Color& other) {
    for (int i = 0; i < 4; ++i) setComponent(i, components[i] * other.components[i]);
}

// Floats that round to the same byte compare equal.
bool Color::operator==(const Color& other) const {
    for (int i = 0; i < 4; ++i) {
        if (getComponentInt(i) != other.getComponentInt(i)) return false;
    }
    return true;
}

bool Color::operator!=(const Color& other) const { return !(*this == other); }

std::ostream& writeColor(std::ostream& out, const Color& color, int mode) {
    // Any other mode writes hex, with all four bytes, so the alpha survives a read back.
    if (mode == floatColorText) {
        out << 'f' << color.getRed() << ',' << color.getGreen() << ',' << color.getBlue() << ','
            << color.getAlpha();
    } else if (mode == intColorText) {
        out << 'i' << color.getRedInt() << ',' << color.getGreenInt() << ','
            << color.getBlueInt() << ',' << color.getAlphaInt();
    } else {
        out << '#';
        for (int i = 0; i < 4; ++i) Misc::writeHexByte(out, color.getComponentInt(i));
    }
    return out;
}

std::istream& readColor(std::istream& in, Color& color) {
    char form = 0;
    // An unknown form letter is consumed and leaves the colour and the stream state as they were.
    if (!(in >> form)) return in;
    if (form == 'f') {
        float values[4];
        if (readFourNumbers(in, values)) color.setAll(values);
    } else if (form == 'i') {
        int values[4];
        if (readFourNumbers(in, values)) color.setAllInts(values);
    } else if (form == '#') {
        readHexColor(in, color);
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, const Color& color) {
    // The hex form keeps only the 8-bit values, so a component of 0.3 reads back as 77 / 255.
    return writeColor(out, color, hexColorText);
}

}  // namespace OpenGL
}  // namespace Project
