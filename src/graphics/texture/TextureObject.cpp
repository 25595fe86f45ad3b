/*
 * Holds the default texture-coordinate and corner geometry shared by every texture type;
 * subclasses supply size, loading and binding.
 */
#include "graphics/texture/TextureObject.h"

#include <GL/glew.h>

namespace Project {
namespace Texture {

TextureObject::~TextureObject() {}

bool TextureObject::isFlippedX() const { return false; }

bool TextureObject::isFlippedY() const { return false; }

void TextureObject::emitTexCoord(int corner) const {
    // Flipped in x only gives x = 1 and y = 0, so corner 0 gets (1, 0) and corner 2 gets (0, 1).
    int x = isFlippedX() ? 1 : 0;
    int y = isFlippedY() ? 1 : 0;
    switch (corner) {
        case 0: glTexCoord2i(x, y); break;
        case 1: glTexCoord2i(x, 1 - y); break;
        case 2: glTexCoord2i(1 - x, 1 - y); break;
        case 3: glTexCoord2i(1 - x, y); break;
        default: break;
    }
}

Math::Vector2 TextureObject::getCornerOffset(int corner) const {
    // For a 4 x 2 quad, corner 1 lies at (-2, 1) and corner 3 at (2, -1).
    double halfWidth = getWidth() / 2;
    double halfHeight = getHeight() / 2;
    switch (corner) {
        case 0: return Math::Vector2(-halfWidth, -halfHeight);
        case 1: return Math::Vector2(-halfWidth, halfHeight);
        case 2: return Math::Vector2(halfWidth, halfHeight);
        case 3: return Math::Vector2(halfWidth, -halfHeight);
        default: return Math::Vector2();
    }
}

}  // namespace Texture
}  // namespace Project
