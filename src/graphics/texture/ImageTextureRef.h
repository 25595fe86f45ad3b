#pragma once

#include <string>

#include "graphics/texture/TextureRef.h"

namespace Project {
namespace Texture {

// A texture loaded from an image file. An image that cannot be decoded
// leaves the name 0 (the holders draw nothing textured); every load tries
// the file again.
class ImageTextureRef : public TextureRef {
public:
    // Loads at once, reading the size.
    ImageTextureRef(const std::string& path, const OpenGL::TextureParameters& parameters);

    // Deletes the texture it holds and loads the file again.
    void load(bool readSize) override;
    const std::string& getPath() const { return path; }

private:
    std::string path;
};

}  // namespace Texture
}  // namespace Project
