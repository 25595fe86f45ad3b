#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Vector.h"
#include "graphics/texture/TextureSequence.h"

namespace Project {
namespace Texture {

// Lays its items out in rows that wrap at a maximum width: a texture that
// would end beyond it starts a new row (unless it is first in its row), and
// each row is as high as its highest item, with the items aligned to the
// row's bottom, top or centre. Used by every text on screen.
class TextureRowSequence : public TextureSequence {
public:
    enum Alignment { alignCenter = 0, alignTop = 1, alignBottom = 2 };

    typedef Container::Vector<std::shared_ptr<TextureSequenceItem>> Row;

    // No width limit, bottom alignment, one empty row.
    TextureRowSequence();

    // The widest row.
    double getWidth() const override;
    // -(height of the finished rows + height of the last row).
    double getBottom() const override;
    bool addObject(const std::weak_ptr<TextureObject>& texture, const OpenGL::ColorPack& colors) override;
    // Only a width above 0 adds a gap.
    void addSpacing(double width) override;
    // Starts a new row of the given height with a break item.
    void addBreak(double height) override;

    // Takes the absolute value; lays out again when it changed.
    void setMaxWidth(double width);
    double getMaxWidth() const { return maxWidth; }
    // An Alignment; lays out again.
    void setVerticalAlignment(int alignment);
    int getVerticalAlignment() const { return alignment; }
    // Moves every non-empty row right so that it is centred within the
    // widest row. The next layout undoes it.
    void centerRows();

    uint32_t getRowCount() const { return rows.size(); }
    const Row& getRow(uint32_t index) const { return rows.get(index); }

protected:
    void onItemAdded(const std::shared_ptr<TextureSequenceItem>& itemPtr) override;
    void layout() override;

private:
    // Only textures wrap, and only when the row already holds something.
    bool wraps(const TextureSequenceItem& item) const;
    // Gives the item its position for being added at the end.
    void place(TextureSequenceItem& item) const;
    // The y of an item of height h in the current row, aligned.
    double alignedY(double h) const;
    void startRow(double width, double height);

    Container::Vector<Row> rows;
    double maxWidth;
    int alignment;
    double widestRow;        // W
    double finishedHeight;   // H: all rows but the last
    double rowWidth;         // X: the last row
    double rowHeight;        // R: the last row
};

}  // namespace Texture
}  // namespace Project
