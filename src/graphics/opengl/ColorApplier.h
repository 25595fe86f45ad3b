#pragma once

#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "graphics/opengl/LightingColors.h"

namespace Project {
namespace OpenGL {

// How drawing code hands its colours on without knowing whether shaders are
// in use. This plain applier sets the fixed-function GL colour; the
// rendering interface replaces all three operations with shader uploads.
class ColorApplier {
public:
    virtual ~ColorApplier();

    // Sets the current GL colour.
    virtual void applyColor(const Color& color);
    // Goes through applyColor with the main colour, so a subclass that
    // overrides applyColor alone changes both.
    virtual void applyColorPack(const ColorPack& pack);
    // The fixed-function pipeline has no use for them: nothing.
    virtual void applyLightingColors(const LightingColors& colors);
};

}  // namespace OpenGL
}  // namespace Project
