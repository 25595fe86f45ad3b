#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Vector.h"
#include "foundation/math/ColorPack.h"
#include "graphics/texture/TextureObject.h"
#include "graphics/texture/TextureSequenceItem.h"

namespace Project {
namespace Texture {

// A list of textures, gaps and breaks that a layout places in the
// sequence's frame (top edge y = 0, rows going down, x rightward).
// Formatted text fills one; renderables and widgets draw its items at their
// positions.
class TextureSequence {
public:
    virtual ~TextureSequence();

    // Width of the laid-out items.
    virtual double getWidth() const = 0;
    // The y of the lowest laid-out edge (0 or less).
    virtual double getBottom() const = 0;
    // A texture with its colours; false when the texture is already gone.
    virtual bool addObject(const std::weak_ptr<TextureObject>& texture, const OpenGL::ColorPack& colors) = 0;
    virtual void addSpacing(double width) = 0;
    virtual void addBreak(double height) = 0;

    // False for a null item; otherwise appends it, tells onItemAdded, true.
    bool addItem(const std::shared_ptr<TextureSequenceItem>& item);
    TextureSequenceItem& getItem(uint32_t index) const { return *items.get(index); }
    const std::shared_ptr<TextureSequenceItem>& getItemPtr(uint32_t index) const { return items.get(index); }
    uint32_t getItemCount() const { return items.size(); }
    // Removes every item, then lays out again.
    void clearItems();

protected:
    // Hooks for a layout; both do nothing here.
    virtual void onItemAdded(const std::shared_ptr<TextureSequenceItem>& item);
    virtual void layout();

    // In insertion order.
    Container::Vector<std::shared_ptr<TextureSequenceItem>> items;
};

}  // namespace Texture
}  // namespace Project
