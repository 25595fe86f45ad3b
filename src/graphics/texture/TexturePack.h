#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/opengl/TextureParameters.h"
#include "graphics/texture/ImageTextureRef.h"
#include "graphics/texture/ModularTexture.h"

namespace Project {
namespace Texture {

// The images of a lit sprite: layer 0 the colour image, 1 the glow image,
// 2 the specular image, all of the colour image's size and each shared
// through the texture manager. The rendering interface binds the layers on
// texture units 0 to 2; every other binder sees the pack as one texture, its
// first loaded layer.
class TexturePack : public ModularTexture {
public:
    enum Layer { colorLayer = 0, glowLayer = 1, specularLayer = 2, layerCount = 3 };

    // Keep-aspect on, nothing forced, no flips, three empty layers.
    TexturePack();

    // The layer's entry name in a sprite file; empty for any other layer.
    static std::string layerKey(int layer);

    // Empties the layer, then loads the image into it (loadTexture); true
    // when the layer is now loaded. An empty path gives a layer that is not.
    bool setLayer(int layer, const std::string& path, const OpenGL::TextureParameters& parameters);
    // The layer holds a texture whose GL name is not 0.
    bool hasLayer(int layer) const;
    // Binds the layer's texture, or texture 0 when it is not loaded; returns
    // hasLayer.
    bool bindLayer(int layer, uint32_t target) const;
    std::shared_ptr<ImageTextureRef> getLayer(int layer) const;

    // Any layer loaded.
    bool isLoaded() const override;
    // Binds the first loaded layer in the order colour, glow, specular; false,
    // binding nothing, when none is loaded.
    bool bind(uint32_t target) override;
    // Layer 0's pixel size when it is loaded, else 0. The other layers are
    // taken to have its size.
    double getNaturalWidth() const override;
    double getNaturalHeight() const override;

private:
    static bool isValidLayer(int layer) { return layer >= 0 && layer < layerCount; }

    std::shared_ptr<ImageTextureRef> layers[layerCount];
};

}  // namespace Texture
}  // namespace Project
