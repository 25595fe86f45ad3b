/*
 * Renders a text through its style into a surface and uploads it to a new GL texture. The previous
 * 2D binding is then restored.
 */
#include "graphics/texture/StringTextureRef.h"

#include <GL/glew.h>
#include <SDL.h>

#include "graphics/opengl/ImageLoading.h"

namespace Project {
namespace Texture {

StringTextureRef::StringTextureRef(const std::string& text, const Text::TextStyle& style,
                                   const OpenGL::TextureParameters& parameters)
    : TextureRef(parameters), text(text), style(style) {
    load(true);
}

void StringTextureRef::load(bool) {
    // Deleting first means every early return below leaves no texture name.
    deleteTexture();
    if (text.empty() || !style.getTTFFont()) return;

    GLint previous = 0;
    // Saved so that it can be restored at the end. The failure path returns before any bind, so it
    // has nothing to restore.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);

    SDL_Surface* image = style.render(text);
    if (image) image = OpenGL::toUploadLayout(image);
    if (!image) {
        width = 0;
        height = 0;
        return;
    }
    width = image->w;
    height = image->h;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    parameters.apply(GL_TEXTURE_2D);
    OpenGL::uploadSurface(image, GL_TEXTURE_2D);
    textureName = name;

    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    SDL_FreeSurface(image);
}

}  // namespace Texture
}  // namespace Project
