/*
 * Gives the items of a texture sequence their sizes, textures and colours. Every item kind answers
 * the same virtual queries, so the code that lays out a sequence can treat all of them alike. Only
 * object items carry a texture and a colour pack; gaps and breaks keep the base class's empty
 * answers.
 */
#include "graphics/texture/TextureSequenceItem.h"

namespace Project {
namespace Texture {

TextureSequenceItem::TextureSequenceItem() {}

TextureSequenceItem::~TextureSequenceItem() {}

// Spacing and break items do not override this, so they report an empty pointer.
std::shared_ptr<TextureObject> TextureSequenceItem::getTexture() const { return std::shared_ptr<TextureObject>(); }

const OpenGL::ColorPack* TextureSequenceItem::getColorPack() const { return nullptr; }

// For an item at (10, 20) that is 30 wide and 8 high, corner 1 is (10, 28), corner 2 is (40, 28)
// and corner 3 is (40, 20). Corner 0, or any unknown number, gives (10, 20).
Math::Vector2 TextureSequenceItem::getCornerPosition(int corner) const {
    switch (corner) {
        case 1: return position + Math::Vector2(0, getHeight());
        case 2: return position + Math::Vector2(getWidth(), getHeight());
        case 3: return position + Math::Vector2(getWidth(), 0);
        default: return position;
    }
}

// The weak pointer is locked once and stored as a shared pointer, so the item keeps the texture
// alive. A texture that has already expired is stored as empty, and the item then measures 0 by 0.
TextureSequenceObjectItem::TextureSequenceObjectItem(const std::weak_ptr<TextureObject>& texture,
                                                     const OpenGL::ColorPack& colors)
    : texture(texture.lock()), colors(colors) {}

std::shared_ptr<TextureObject> TextureSequenceObjectItem::getTexture() const { return texture; }

double TextureSequenceObjectItem::getWidth() const { return texture ? texture->getWidth() : 0; }

double TextureSequenceObjectItem::getHeight() const { return texture ? texture->getHeight() : 0; }

const OpenGL::ColorPack* TextureSequenceObjectItem::getColorPack() const { return &colors; }

TextureSequenceSpacingItem::TextureSequenceSpacingItem(const Math::Vector2& size) : size(size) {}

double TextureSequenceSpacingItem::getWidth() const { return size.x(); }

double TextureSequenceSpacingItem::getHeight() const { return size.y(); }

TextureSequenceBreakItem::TextureSequenceBreakItem(double height) : height(height) {}

// A break takes no room, so getWidth and getHeight both report 0. Its stored height can be read
// only through getBreakHeight.
double TextureSequenceBreakItem::getWidth() const { return 0; }

double TextureSequenceBreakItem::getHeight() const { return 0; }

}  // namespace Texture
}  // namespace Project
