/*
 * Keeps weak references to loaded image textures by path and sampling parameters, handing back a
 * live one or loading a fresh one. loadTexture falls back to unshared loading when no manager is
 * registered.
 */
#include "graphics/texture/GlobalTextureManager.h"

#include <tuple>

namespace Project {
namespace Texture {

GlobalTextureManager::GlobalTextureManager() {}

GlobalTextureManager::~GlobalTextureManager() {}

// Path first, then these five parameter fields; keys differing in any of them get separate
// textures, and other parameter fields do not split entries.
bool GlobalTextureManager::TextureKey::operator<(const TextureKey& other) const {
    const OpenGL::TextureParameters& a = parameters;
    const OpenGL::TextureParameters& b = other.parameters;
    return std::tie(path, a.wrapS, a.wrapT, a.minFilter, a.magFilter, a.generateMipmaps) <
           std::tie(other.path, b.wrapS, b.wrapT, b.minFilter, b.magFilter, b.generateMipmaps);
}

std::shared_ptr<ImageTextureRef> GlobalTextureManager::getTexture(const std::string& path,
                                                                  const OpenGL::TextureParameters& parameters) {
    TextureKey key{path, parameters};
    std::weak_ptr<ImageTextureRef>* entry = textures.getPointer(key);
    // An expired entry stays and is overwritten by set below, so one entry remains per distinct
    // key.
    if (entry) {
        std::shared_ptr<ImageTextureRef> live = entry->lock();
        if (live) return live;
    }
    // Not make_shared: the weak entry would keep the whole object's memory.
    std::shared_ptr<ImageTextureRef> texture(new ImageTextureRef(path, parameters));
    textures.set(key, texture);
    return texture;
}

std::shared_ptr<ImageTextureRef> loadTexture(const std::string& path, const OpenGL::TextureParameters& parameters) {
    GlobalTextureManager* manager = GlobalTextureManager::getInstance();
    // Without a manager each call loads anew, so two callers with one path get two textures.
    if (manager) return manager->getTexture(path, parameters);
    return std::shared_ptr<ImageTextureRef>(new ImageTextureRef(path, parameters));
}

}  // namespace Texture
}  // namespace Project
