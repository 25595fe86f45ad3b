/*
 * Holds an item's bounds, margins and alignments. setBounds stores new bounds and then calls the
 * virtual placeChildren so subclasses re-place their content; placeInBounds computes where a box
 * of a given size goes inside the bounds.
 */
#include "graphics/gui/GUIItem.h"

#include <algorithm>
#include <cmath>

namespace Project {
namespace GUI {

GUIItem::GUIItem(const std::string& name)
    : name(name),
      bounds(Math::Vector2(), Math::Vector2()),
      margins{0.0, 0.0, 0.0, 0.0},
      horizontalAlignment(alignHorizontalCenter),
      verticalAlignment(alignVerticalCenter) {}

GUIItem::~GUIItem() {}

Iterator::Iterator<std::shared_ptr<GUIItem>> GUIItem::getChildren() const {
    return Iterator::Iterator<std::shared_ptr<GUIItem>>();
}

void GUIItem::placeChildren() {}

void GUIItem::setBounds(const Spatial::AlignedBox2D& box) {
    bounds = box;
    // Because layouts set their children's bounds here, one setBounds re-places the whole tree
    // below the item.
    placeChildren();
}

void GUIItem::setMargin(int index, double value) {
    if (index < 0 || index >= marginCount) return;
    margins[index] = std::fabs(value);
}

void GUIItem::setMargins(double value) {
    // Goes through setMargin so every margin is stored as an absolute value.
    for (int index = 0; index < marginCount; ++index) setMargin(index, value);
}

double GUIItem::getMargin(int index) const {
    if (index < 0 || index >= marginCount) return 0.0;
    return margins[index];
}

Spatial::AlignedBox2D GUIItem::placeInBounds(double width, double height) const {
    double availableWidth = bounds.getWidth() - margins[marginLeft] - margins[marginRight];
    double availableHeight = bounds.getHeight() - margins[marginTop] - margins[marginBottom];
    // A negative size would turn the box over; margins wider than the bounds
    // leave no room instead.
    double w = std::max(0.0, std::min(std::fabs(width), availableWidth));
    double h = std::max(0.0, std::min(std::fabs(height), availableHeight));

    double x = 0.0;
    switch (horizontalAlignment) {
        case alignLeft:
            x = bounds.getMinX() + margins[marginLeft];
            break;
        case alignHorizontalCenter:
            // Example: bounds x 0 to 100, left margin 30, width 50: w stays 50 (70 available) and
            // x is 25, so the box reaches into the left margin.
            x = (bounds.getMinX() + bounds.getMaxX()) / 2.0 - w / 2.0;
            break;
        case alignRight:
            x = bounds.getMaxX() - w - margins[marginRight];
            break;
        // An unknown mode leaves x at 0, the window's left edge rather than the bounds' edge.
        default:
            break;
    }
    double y = 0.0;
    switch (verticalAlignment) {
        case alignBottom:
            y = bounds.getMinY() + margins[marginBottom];
            break;
        case alignVerticalCenter:
            y = (bounds.getMinY() + bounds.getMaxY()) / 2.0 - h / 2.0;
            break;
        case alignTop:
            y = bounds.getMaxY() - h - margins[marginTop];
            break;
        default:
            break;
    }
    return Spatial::AlignedBox2D(Math::Vector2(x, y), Math::Vector2(x + w, y + h));
}

}  // namespace GUI
}  // namespace Project
