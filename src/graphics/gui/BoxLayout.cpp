/*
 * Places a box layout's children. Each placeChildren call splits the aligned area along the
 * layout's axis by weight and sets each child's bounds, which makes that child place its own
 * content in turn.
 */
#include "graphics/gui/BoxLayout.h"

#include <algorithm>
#include <cmath>

namespace Project {
namespace GUI {

// The orientation is kept to 0 or 1 so it can index getExtent; topDown is true only for 1, so it
// always agrees with it.
BoxLayout::BoxLayout(const std::string& name, int orientation)
    : GUILayout(name),
      children(),
      childProperties(),
      orientation(orientation == vertical ? vertical : horizontal),
      spacing(0.0),
      topDown(orientation == vertical) {}

BoxLayout::~BoxLayout() {}

bool BoxLayout::addItem(const std::shared_ptr<GUIItem>& child, double weight) {
    // Writing the test as not above zero also rejects NaN, which keeps weightSum positive for the
    // division in placeChildren.
    if (!child || !(weight > 0.0)) return false;
    children.add(child);
    childProperties.add(ChildProperties{weight});
    return true;
}

void BoxLayout::setSpacing(double value) { spacing = std::fabs(value); }

Iterator::Iterator<std::shared_ptr<GUIItem>> BoxLayout::getChildren() const { return children.getIterator(); }

void BoxLayout::placeChildren() {
    const uint32_t count = children.size();
    if (count == 0) return;
    // Requesting the full bounds size gives the bounds less the margins, placed by the alignments.
    const Spatial::AlignedBox2D area = placeInBounds(getBounds().getWidth(), getBounds().getHeight());
    const double length = area.getExtent(orientation);
    const double spacingTotal = count >= 2 ? (count - 1) * spacing : 0.0;
    // Gaps longer than the area leave the children no length, not a negative one.
    const double shared = std::max(0.0, length - spacingTotal);
    double weightSum = 0.0;
    for (uint32_t i = 0; i < count; ++i) weightSum += childProperties.get(i).weight;

    double offset = 0.0;
    for (uint32_t i = 0; i < count; ++i) {
        // Example: weights 1 and 3, length 110, spacing 10: shared is 100, the sizes are 25 and
        // 75, and the second child starts at offset 35.
        const double size = childProperties.get(i).weight / weightSum * shared;
        Math::Vector2 low;
        Math::Vector2 high;
        // y grows upward, so a vertical layout measures its offset down from the top edge.
        if (topDown) {
            low = Math::Vector2(area.getMinX(), area.getMaxY() - offset - size);
            high = Math::Vector2(area.getMaxX(), area.getMaxY() - offset);
        } else {
            low = Math::Vector2(area.getMinX() + offset, area.getMinY());
            high = Math::Vector2(area.getMinX() + offset + size, area.getMaxY());
        }
        children.get(i)->setBounds(Spatial::AlignedBox2D(low, high));
        offset += size + spacing;
    }
}

}  // namespace GUI
}  // namespace Project
