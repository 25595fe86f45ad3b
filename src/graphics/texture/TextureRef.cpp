/*
 * A base for textures that own a GL name: the name is freed on destruction or release and rebuilt
 * through the subclass's load.
 */
#include "graphics/texture/TextureRef.h"

#include <GL/glew.h>

namespace Project {
namespace Texture {

TextureRef::TextureRef(const OpenGL::TextureParameters& parameters)
    : parameters(parameters), textureName(0), width(0), height(0) {}

TextureRef::~TextureRef() { deleteTexture(); }

void TextureRef::deleteTexture() {
    // With the name already 0, a repeated call, or the destructor after a release, does nothing.
    if (textureName == 0) return;
    GLuint name = textureName;
    glDeleteTextures(1, &name);
    textureName = 0;
}

void TextureRef::releaseGLResources() { deleteTexture(); }

void TextureRef::recreateGLResources() { load(false); }

}  // namespace Texture
}  // namespace Project
