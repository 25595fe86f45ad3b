#pragma once

#include "foundation/math/Color.h"

namespace Project {
namespace OpenGL {

// The two extra colours a lit vertex carries besides its colour pack: the
// glow colour it emits and its specular colour. Both start opaque black, so
// a thing that sets neither neither glows nor shines.
class LightingColors {
public:
    LightingColors();

    const Color& getGlowColor() const { return glowColor; }
    const Color& getSpecularColor() const { return specularColor; }
    void setGlowColor(const Color& color) { glowColor = color; }
    void setSpecularColor(const Color& color) { specularColor = color; }

private:
    Color glowColor;
    Color specularColor;
};

}  // namespace OpenGL
}  // namespace Project
