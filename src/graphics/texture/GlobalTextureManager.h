#pragma once

#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/misc/Singleton.h"
#include "graphics/opengl/TextureParameters.h"
#include "graphics/texture/ImageTextureRef.h"

namespace Project {
namespace Texture {

// Shares image textures by file path, so that an image is loaded once while
// anything uses it. Entries are weak: when the last holder lets go the
// texture is deleted, and the next request for the path loads it again.
//
// Sharing is by path and texture parameters together. Wrap modes and filters
// are state of the GL texture itself, so one texture cannot serve a sprite
// that tiles its image (repeat) and one that must not bleed at its edges
// (clamp): such sprites get one texture each, and everything that asks with
// the same parameters shares it.
class GlobalTextureManager : public Misc::Singleton<GlobalTextureManager> {
public:
    GlobalTextureManager();
    ~GlobalTextureManager() override;

    GlobalTextureManager(const GlobalTextureManager&) = delete;
    GlobalTextureManager& operator=(const GlobalTextureManager&) = delete;

    // The live texture of the path (exact, case-sensitive text) made with
    // equal parameters; otherwise a new one loaded with them, remembered in
    // place of an expired one.
    std::shared_ptr<ImageTextureRef> getTexture(const std::string& path,
                                                const OpenGL::TextureParameters& parameters);
    // Remembered (path, parameters) pairs, live or expired.
    unsigned int getEntryCount() const { return textures.size(); }

private:
    struct TextureKey {
        std::string path;
        OpenGL::TextureParameters parameters;
        bool operator<(const TextureKey& other) const;
    };

    Container::Map<TextureKey, std::weak_ptr<ImageTextureRef>> textures;
};

// getTexture of the manager when it exists; otherwise a new texture that
// nobody shares.
std::shared_ptr<ImageTextureRef> loadTexture(const std::string& path, const OpenGL::TextureParameters& parameters);

}  // namespace Texture
}  // namespace Project
