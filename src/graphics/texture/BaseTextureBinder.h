#pragma once

#include "graphics/texture/TextureObject.h"

namespace Project {
namespace Texture {

// How pose drawing, texture sequences and widgets bind what they draw. This
// plain binder binds on the active texture unit; the rendering interface
// replaces both operations to spread texture packs over their units.
class BaseTextureBinder {
public:
    virtual ~BaseTextureBinder();

    // Binds texture 0 to GL_TEXTURE_2D.
    virtual void unbind();
    // The texture's bind (GL_TEXTURE_2D); true whatever that returned.
    virtual bool bindTexture(TextureObject& texture);
};

}  // namespace Texture
}  // namespace Project
