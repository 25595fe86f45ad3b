#pragma once

#include <memory>
#include <string>

#include "foundation/container/Vector.h"
#include "graphics/gui/GUILayout.h"

namespace Project {
namespace GUI {

// Stacks its children along one axis, each taking a share of the length in
// proportion to its weight, with a fixed gap between neighbours. Across the
// axis every child spans the whole area. A horizontal layout fills from the
// left, a vertical one from the top down.
class BoxLayout : public GUILayout {
public:
    enum Orientation { horizontal = 0, vertical = 1 };

    struct ChildProperties {
        double weight;  // > 0
    };

    // The orientation is also the index of the axis (0 x, 1 y); any value
    // but 1 is taken as horizontal.
    BoxLayout(const std::string& name, int orientation);
    ~BoxLayout() override;

    // Appends the child; false, and nothing is added, for an empty child or
    // a weight not above 0. Nothing is re-placed until placeChildren.
    bool addItem(const std::shared_ptr<GUIItem>& child, double weight);
    // The absolute value.
    void setSpacing(double value);
    double getSpacing() const { return spacing; }
    int getOrientation() const { return orientation; }
    bool isTopDown() const { return topDown; }

    Iterator::Iterator<std::shared_ptr<GUIItem>> getChildren() const override;
    // The area is the bounds less the margins, placed by the layout's own
    // alignments; its length less the gaps is shared by weight.
    void placeChildren() override;

private:
    Container::Vector<std::shared_ptr<GUIItem>> children;
    Container::Vector<ChildProperties> childProperties;  // one per child, same index
    int orientation;
    double spacing;
    bool topDown;
};

}  // namespace GUI
}  // namespace Project
