#pragma once

// The items of a texture sequence: the abstract item and its three kinds
// (a texture with its colours, a horizontal gap, a line break). They only
// ever travel together, so they share this file.

#include <memory>

#include "foundation/math/ColorPack.h"
#include "foundation/math/Vector2.h"
#include "graphics/texture/TextureObject.h"

namespace Project {
namespace Texture {

// One laid-out piece of a sequence. Its position is its bottom-left corner
// in the sequence's frame (top edge y = 0, rows going down).
class TextureSequenceItem {
public:
    TextureSequenceItem();
    virtual ~TextureSequenceItem();

    // The texture drawn for the item; none for gaps and breaks.
    virtual std::shared_ptr<TextureObject> getTexture() const;
    virtual double getWidth() const = 0;
    virtual double getHeight() const = 0;
    // The item's colours; null for gaps and breaks.
    virtual const OpenGL::ColorPack* getColorPack() const;

    const Math::Vector2& getPosition() const { return position; }
    void setPosition(const Math::Vector2& point) { position = point; }
    // Corner 1 the position + (0, height), 2 + (width, height), 3 + (width,
    // 0); any other corner the position. Numbered like texture corners.
    Math::Vector2 getCornerPosition(int corner) const;

private:
    Math::Vector2 position;
};

// A texture (a word, a glyph run or an inline sprite) and its colours. Its
// size is the texture's; an item whose texture is gone has size 0.
class TextureSequenceObjectItem : public TextureSequenceItem {
public:
    TextureSequenceObjectItem(const std::weak_ptr<TextureObject>& texture, const OpenGL::ColorPack& colors);

    std::shared_ptr<TextureObject> getTexture() const override;
    double getWidth() const override;
    double getHeight() const override;
    const OpenGL::ColorPack* getColorPack() const override;

private:
    std::shared_ptr<TextureObject> texture;
    OpenGL::ColorPack colors;
};

// A gap of the given size (sequences make them 0 high).
class TextureSequenceSpacingItem : public TextureSequenceItem {
public:
    explicit TextureSequenceSpacingItem(const Math::Vector2& size);

    double getWidth() const override;
    double getHeight() const override;

private:
    Math::Vector2 size;
};

// Ends a row and starts the next one at least the break height high. The
// item itself takes no room: its width and height are 0.
class TextureSequenceBreakItem : public TextureSequenceItem {
public:
    explicit TextureSequenceBreakItem(double height);

    double getWidth() const override;
    double getHeight() const override;
    double getBreakHeight() const { return height; }

private:
    double height;
};

}  // namespace Texture
}  // namespace Project
