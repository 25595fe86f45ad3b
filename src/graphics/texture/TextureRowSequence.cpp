/*
 * Places items into rows using four running values: H, the finished rows' height; X and R, the
 * last row's width and height; and W, the widest row. place reads them to position an item, and
 * then addItem, through onItemAdded, advances them, so the two must run in that order. layout
 * resets the values and replays every item the same way. Each position is an item's lower-left
 * corner, with y falling below 0.
 */
#include "graphics/texture/TextureRowSequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Project {
namespace Texture {

TextureRowSequence::TextureRowSequence()
    : maxWidth(std::numeric_limits<double>::max()),
      alignment(alignBottom),
      widestRow(0),
      finishedHeight(0),
      rowWidth(0),
      rowHeight(0) {
    // Laying out the empty item list gives the single empty row that onItemAdded's rows.last()
    // relies on.
    layout();
}

double TextureRowSequence::getWidth() const { return widestRow; }

double TextureRowSequence::getBottom() const { return -(finishedHeight + rowHeight); }

bool TextureRowSequence::addObject(const std::weak_ptr<TextureObject>& texture, const OpenGL::ColorPack& colors) {
    if (texture.expired()) return false;
    std::shared_ptr<TextureSequenceItem> item = std::make_shared<TextureSequenceObjectItem>(texture, colors);
    place(*item);
    return addItem(item);
}

void TextureRowSequence::addSpacing(double width) {
    if (!(width > 0)) return;
    std::shared_ptr<TextureSequenceItem> item = std::make_shared<TextureSequenceSpacingItem>(Math::Vector2(width, 0));
    place(*item);
    addItem(item);
}

void TextureRowSequence::addBreak(double height) {
    // The row starts before placing, so the break item sits at x = 0 in the new row. layout
    // repeats this step for each break item.
    startRow(0, height);
    std::shared_ptr<TextureSequenceItem> item = std::make_shared<TextureSequenceBreakItem>(height);
    place(*item);
    addItem(item);
}

void TextureRowSequence::setMaxWidth(double width) {
    width = std::fabs(width);
    if (width == maxWidth) return;
    maxWidth = width;
    layout();
}

void TextureRowSequence::setVerticalAlignment(int newAlignment) {
    alignment = newAlignment;
    layout();
}

void TextureRowSequence::centerRows() {
    for (uint32_t r = 0; r < rows.size(); ++r) {
        Row& row = rows.get(r);
        if (row.isEmpty()) continue;
        double left = row.first()->getPosition().x();
        double right = row.last()->getPosition().x() + row.last()->getWidth();
        // With W = 100, a row spanning 0 to 60 shifts by 50 - 30 = 20, to span 20 to 80. The
        // widest row itself gets no shift.
        if (!(widestRow > right - left)) continue;
        double shift = widestRow / 2 - (left + right) / 2;
        for (uint32_t i = 0; i < row.size(); ++i) {
            TextureSequenceItem& item = *row.get(i);
            item.setPosition(item.getPosition() + Math::Vector2(shift, 0));
        }
    }
}

bool TextureRowSequence::wraps(const TextureSequenceItem& item) const {
    // rowWidth > 0 keeps a row's first item from wrapping, so a texture wider than maxWidth still
    // fills a row alone.
    return item.getTexture() && rowWidth > 0 && rowWidth + item.getWidth() > maxWidth;
}

double TextureRowSequence::alignedY(double h) const {
    double m = std::max(rowHeight, h);
    double offset = 0;
    if (alignment == alignCenter) {
        // With H = 10, R = 20 and h = 8: bottom gives -12 - 18 = -30, the row's lower edge. Centre
        // gives -24, spanning -24 to -16 around the row's middle at -20. Top gives -18, so the
        // item's top meets the row's top at -10.
        offset = (h - m) / 2;
    } else if (alignment == alignBottom) {
        offset = h - m;
    }
    return offset - (finishedHeight + h);
}

void TextureRowSequence::place(TextureSequenceItem& item) const {
    double h = std::fabs(item.getHeight());
    if (wraps(item)) {
        item.setPosition(Math::Vector2(0, -(finishedHeight + rowHeight) - h));
    } else {
        item.setPosition(Math::Vector2(rowWidth, alignedY(h)));
    }
}

void TextureRowSequence::startRow(double width, double height) {
    finishedHeight += rowHeight;
    rowHeight = height;
    rowWidth = width;
    widestRow = std::max(widestRow, rowWidth);
    rows.add(Row());
}

void TextureRowSequence::onItemAdded(const std::shared_ptr<TextureSequenceItem>& itemPtr) {
    const TextureSequenceItem& item = *itemPtr;
    double w = std::fabs(item.getWidth());
    double h = std::fabs(item.getHeight());
    if (wraps(item)) {
        startRow(w, h);
    } else {
        if (rowHeight < h) {
            rowHeight = h;
            // The row grew: what it holds moves to stay aligned to its new
            // height (top-aligned items already are).
            if (alignment != alignTop) {
                // The new item is not in the row yet. place already aligned it with the height it
                // brings, which is now R.
                Row& row = rows.last();
                for (uint32_t i = 0; i < row.size(); ++i) {
                    TextureSequenceItem& other = *row.get(i);
                    double y = alignedY(std::fabs(other.getHeight()));
                    other.setPosition(Math::Vector2(other.getPosition().x(), y));
                }
            }
        }
        rowWidth += w;
        widestRow = std::max(widestRow, rowWidth);
    }
    rows.last().add(itemPtr);
}

void TextureRowSequence::layout() {
    widestRow = 0;
    finishedHeight = 0;
    rowWidth = 0;
    rowHeight = 0;
    rows.clear();
    rows.add(Row());
    for (uint32_t i = 0; i < items.size(); ++i) {
        const std::shared_ptr<TextureSequenceItem>& item = items.get(i);
        if (const TextureSequenceBreakItem* lineBreak = dynamic_cast<const TextureSequenceBreakItem*>(item.get())) {
            startRow(0, lineBreak->getBreakHeight());
        }
        place(*item);
        onItemAdded(item);
    }
}

}  // namespace Texture
}  // namespace Project
