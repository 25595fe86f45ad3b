#pragma once

#include "foundation/math/ColorPack.h"

namespace Project {
namespace Particle {

// A particle type's colour pack as one particle shows it: both colours keep
// their colour, and their alphas are the pack's own times the particle's
// fade alpha.
OpenGL::ColorPack fadedColorPack(const OpenGL::ColorPack& colors, float fadeAlpha);

}  // namespace Particle
}  // namespace Project
