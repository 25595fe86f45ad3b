/*
 * Holds up to three image layers in fixed slots. Reads go through hasLayer, which checks the index
 * range and needs a nonzero GL name, so an out-of-range or unloaded layer reads as absent rather
 * than failing.
 */
#include "graphics/texture/TexturePack.h"

#include <GL/glew.h>

#include "graphics/texture/GlobalTextureManager.h"

namespace Project {
namespace Texture {

TexturePack::TexturePack() {}

std::string TexturePack::layerKey(int layer) {
    switch (layer) {
        case colorLayer: return "col";
        case glowLayer: return "glow";
        case specularLayer: return "spec";  // short for specular, as sprite files name it
        default: return std::string();
    }
}

bool TexturePack::setLayer(int layer, const std::string& path, const OpenGL::TextureParameters& parameters) {
    if (!isValidLayer(layer)) return false;
    layers[layer].reset();
    layers[layer] = loadTexture(path, parameters);
    return hasLayer(layer);
}

bool TexturePack::hasLayer(int layer) const {
    return isValidLayer(layer) && layers[layer] && layers[layer]->getTextureName() != 0;
}

bool TexturePack::bindLayer(int layer, uint32_t target) const {
    bool loaded = hasLayer(layer);
    // Binding 0 for a missing layer clears what the target held on that unit, so an earlier
    // texture is not drawn in its place.
    glBindTexture(target, loaded ? layers[layer]->getTextureName() : 0);
    return loaded;
}

std::shared_ptr<ImageTextureRef> TexturePack::getLayer(int layer) const {
    return isValidLayer(layer) ? layers[layer] : std::shared_ptr<ImageTextureRef>();
}

// Any one layer makes the pack loaded, yet the natural size reads layer 0 only. A pack with just a
// glow image is loaded but measures 0 x 0.
bool TexturePack::isLoaded() const { return hasLayer(0) || hasLayer(1) || hasLayer(2); }

bool TexturePack::bind(uint32_t target) {
    for (int layer = 0; layer < layerCount; ++layer) {
        if (hasLayer(layer)) {
            glBindTexture(target, layers[layer]->getTextureName());
            return true;
        }
    }
    return false;
}

double TexturePack::getNaturalWidth() const { return hasLayer(colorLayer) ? layers[colorLayer]->getWidth() : 0; }

double TexturePack::getNaturalHeight() const { return hasLayer(colorLayer) ? layers[colorLayer]->getHeight() : 0; }

}  // namespace Texture
}  // namespace Project
