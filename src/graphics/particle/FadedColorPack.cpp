/*
 * Copies the pack, then rewrites each of its colours with its alpha scaled by fadeAlpha: alpha 0.8
 * at a fade alpha of 0.5 becomes 0.4.
 */
#include "graphics/particle/FadedColorPack.h"

namespace Project {
namespace Particle {

OpenGL::ColorPack fadedColorPack(const OpenGL::ColorPack& colors, float fadeAlpha) {
    OpenGL::ColorPack faded(colors);
    for (int index = 0; index < OpenGL::ColorPack::colorCount; ++index) {
        OpenGL::Color color = colors.getColor(index);
        faded.setColorAlpha(index, color, color.getAlpha() * fadeAlpha);
    }
    return faded;
}

}  // namespace Particle
}  // namespace Project
