#include "graphics/texture/StringTexture.h"

#include <GL/glew.h>

#include "graphics/texture/GlobalStringTextureManager.h"

namespace Project {
namespace Texture {

StringTexture::StringTexture() { setup(std::string(), Text::TextStyle()); }

StringTexture::StringTexture(const std::string& text, const Text::TextStyle& style) { setup(text, style); }

StringTexture::StringTexture(const StringTexture& other) : ModularTexture(other), reference(other.reference) {}

void StringTexture::setup(const std::string& text, const Text::TextStyle& style) {
    // Copies first: the arguments may live in the rendering about to go.
    const std::string newText = text;
    const Text::TextStyle newStyle = style;
    // The old rendering goes before the new one is asked for, so that the
    // cache, trimming as it adds, can already drop it when nothing else
    // shows that text.
    reference.reset();
    GlobalStringTextureManager* manager = GlobalStringTextureManager::getInstance();
    std::shared_ptr<StringTextureRef> shared = manager ? manager->getStringTexture(newText, newStyle) : nullptr;
    reference =
        shared ? shared : std::make_shared<StringTextureRef>(newText, newStyle, OpenGL::TextureParameters());
}

void StringTexture::setText(const std::string& text) {
    if (text != getText()) setup(text, getStyle());
}

void StringTexture::setStyle(const Text::TextStyle& style) {
    if (style != getStyle()) setup(getText(), style);
}

void StringTexture::setTextAndStyle(const std::string& text, const Text::TextStyle& style) {
    if (text != getText() || style != getStyle()) setup(text, style);
}

bool StringTexture::isLoaded() const { return reference->getTextureName() != 0; }

bool StringTexture::bind(uint32_t target) {
    GLuint name = reference->getTextureName();
    glBindTexture(target, name);
    return name != 0;
}

double StringTexture::getNaturalWidth() const { return reference->getWidth(); }

double StringTexture::getNaturalHeight() const { return reference->getHeight(); }

}  // namespace Texture
}  // namespace Project
