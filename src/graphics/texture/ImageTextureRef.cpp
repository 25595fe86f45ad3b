/*
 * Loads textures from image files: the constructor loads once and reads the size, and each later
 * load replaces the texture name held.
 */
#include "graphics/texture/ImageTextureRef.h"

#include "graphics/opengl/ImageLoading.h"

namespace Project {
namespace Texture {

ImageTextureRef::ImageTextureRef(const std::string& path, const OpenGL::TextureParameters& parameters)
    : TextureRef(parameters), path(path) {
    load(true);
}

void ImageTextureRef::load(bool readSize) {
    deleteTexture();
    // With readSize false, the stored width and height keep the values read earlier.
    textureName = OpenGL::loadImageTexture(path, readSize ? &width : nullptr, readSize ? &height : nullptr,
                                           parameters);
}

}  // namespace Texture
}  // namespace Project
