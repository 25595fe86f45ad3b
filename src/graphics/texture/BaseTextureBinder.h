#pragma once

#include <memory>

#include "graphics/texture/TextureObject.h"

namespace Project {
namespace Texture {

class Sprite;

// How pose drawing, texture sequences and widgets bind what they draw. This
// plain binder binds on the active texture unit; the rendering interface
// replaces unbind and bindTexture to spread texture packs over their units,
// and the sprite operations end in bindTexture either way.
class BaseTextureBinder {
public:
    virtual ~BaseTextureBinder();

    // Binds texture 0 to GL_TEXTURE_2D.
    virtual void unbind();
    // bindSprite with the sprite while it lives, else with none.
    virtual bool bindSpriteWeak(const std::weak_ptr<const Sprite>& sprite);
    // False without a sprite or when it has no texture (a dynamically
    // loaded sprite gets its texture from the sprite cache here); otherwise
    // bindTexture with the sprite's texture.
    virtual bool bindSprite(const Sprite* sprite);
    // The texture's bind (GL_TEXTURE_2D); true whatever that returned.
    virtual bool bindTexture(TextureObject& texture);
};

}  // namespace Texture
}  // namespace Project
