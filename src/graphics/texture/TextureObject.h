#pragma once

#include <cstdint>

#include "foundation/math/Vector2.h"

namespace Project {
namespace Texture {

// What drawing code sees of a texture: a quad of a size in world units
// centred on the origin, its texture coordinates (with flips) and a bind
// operation. The quad's corners are numbered 0 bottom-left, 1 top-left,
// 2 top-right, 3 bottom-right; the image's top row is at t = 1.
class TextureObject {
public:
    virtual ~TextureObject();

    // Size of the quad in world units.
    virtual double getWidth() const = 0;
    virtual double getHeight() const = 0;
    virtual bool isFlippedX() const;
    virtual bool isFlippedY() const;
    virtual bool isLoaded() const = 0;
    // Binds the texture to target (GL_TEXTURE_2D); false when there is
    // nothing to bind.
    virtual bool bind(uint32_t target) = 0;
    // One glTexCoord2i for the corner: 0 (x, y), 1 (x, 1 - y), 2 (1 - x,
    // 1 - y), 3 (1 - x, y) with x = 1 when flipped in x and y = 1 when
    // flipped in y; nothing for any other corner.
    virtual void emitTexCoord(int corner) const;
    // The corner's offset from the quad's centre; (0, 0) for any other corner.
    virtual Math::Vector2 getCornerOffset(int corner) const;
};

}  // namespace Texture
}  // namespace Project
