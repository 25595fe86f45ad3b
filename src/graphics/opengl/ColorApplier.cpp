/*
 * The plain colour applier: a single colour and a pack's main colour both end in one glColor4fv
 * call through ColorGL, and lighting colours are dropped.
 */
#include "graphics/opengl/ColorApplier.h"

#include "graphics/opengl/ColorGL.h"

namespace Project {
namespace OpenGL {

ColorApplier::~ColorApplier() {}

void ColorApplier::applyColor(const Color& color) { OpenGL::applyColor(color); }

void ColorApplier::applyColorPack(const ColorPack& pack) { applyColor(pack.getMainColor()); }

void ColorApplier::applyLightingColors(const LightingColors& colors) {}

}  // namespace OpenGL
}  // namespace Project
