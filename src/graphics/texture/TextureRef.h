#pragma once

#include <cstdint>

#include "graphics/opengl/OpenGLObject.h"
#include "graphics/opengl/TextureParameters.h"

namespace Project {
namespace Texture {

// Owns one GL texture and knows how to build it again: from an image file
// or from a rendered text (subclasses). Across a context rebuild the
// texture is deleted and reloaded with the same parameters; the pixel size
// found at the first load is kept.
class TextureRef : public OpenGL::OpenGLObject {
public:
    explicit TextureRef(const OpenGL::TextureParameters& parameters);
    ~TextureRef() override;

    // Deletes the GL texture; the name becomes 0.
    void deleteTexture();
    void releaseGLResources() override;
    // load(false).
    void recreateGLResources() override;
    // (Re)builds the texture; readSize says whether the pixel size is taken
    // from the source too.
    virtual void load(bool readSize) = 0;

    uint32_t getTextureName() const { return textureName; }
    // Pixel size of the source; 0 until a load succeeded.
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    const OpenGL::TextureParameters& getParameters() const { return parameters; }

protected:
    OpenGL::TextureParameters parameters;
    uint32_t textureName;  // 0 = none
    int32_t width;
    int32_t height;
};

}  // namespace Texture
}  // namespace Project
