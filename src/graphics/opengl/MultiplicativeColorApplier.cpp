/*
 * The tinting applier: every colour is multiplied by the stored tint before it reaches the GL
 * current colour.
 */
#include "graphics/opengl/MultiplicativeColorApplier.h"

#include "graphics/opengl/ColorGL.h"

namespace Project {
namespace OpenGL {

MultiplicativeColorApplier::MultiplicativeColorApplier() {}

MultiplicativeColorApplier::MultiplicativeColorApplier(const Color& tint) : tint(tint) {}

void MultiplicativeColorApplier::applyColor(const Color& color) {
    // applyColorPack routes through this virtual method, so colour packs are tinted too.
    OpenGL::applyColor(color * tint);
}

}  // namespace OpenGL
}  // namespace Project
