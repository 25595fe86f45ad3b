/*
 * Keeps items in insertion order and leaves their placement to subclasses through two hooks; the
 * base hooks do nothing.
 */
#include "graphics/texture/TextureSequence.h"

namespace Project {
namespace Texture {

TextureSequence::~TextureSequence() {}

bool TextureSequence::addItem(const std::shared_ptr<TextureSequenceItem>& item) {
    if (!item) return false;
    // The item is appended before the hook runs, so onItemAdded sees it already in items.
    items.add(item);
    onItemAdded(item);
    return true;
}

void TextureSequence::clearItems() {
    items.clear();
    layout();
}

void TextureSequence::onItemAdded(const std::shared_ptr<TextureSequenceItem>& item) {}

void TextureSequence::layout() {}

}  // namespace Texture
}  // namespace Project
