#pragma once

#include <memory>
#include <string>

#include "foundation/iterator/Iterator.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace GUI {

// A named rectangle of a menu page that places itself inside the bounds its
// parent gives it, honouring four margins and an alignment on each axis.
//
// GUI coordinates are window pixels with the origin at the bottom-left
// corner and y up, so "top" is the greater y.
class GUIItem {
public:
    enum Margin { marginLeft = 0, marginTop = 1, marginRight = 2, marginBottom = 3, marginCount = 4 };
    enum HorizontalAlignment { alignLeft = 0, alignHorizontalCenter = 1, alignRight = 2 };
    enum VerticalAlignment { alignBottom = 0, alignVerticalCenter = 1, alignTop = 2 };

    // Degenerate bounds at the origin, no margins, centred on both axes.
    explicit GUIItem(const std::string& name);
    virtual ~GUIItem();

    GUIItem(const GUIItem&) = delete;
    GUIItem& operator=(const GUIItem&) = delete;

    // The items this one lays out; empty for anything but a layout.
    virtual Iterator::Iterator<std::shared_ptr<GUIItem>> getChildren() const;
    // Re-places whatever the item lays out inside its bounds; nothing here.
    virtual void placeChildren();

    const std::string& getName() const { return name; }

    // Copies the box, then placeChildren.
    void setBounds(const Spatial::AlignedBox2D& box);
    const Spatial::AlignedBox2D& getBounds() const { return bounds; }

    // A Margin index; the absolute value is stored. Other indices are ignored
    // (and read 0).
    void setMargin(int index, double value);
    void setMargins(double value);
    double getMargin(int index) const;

    // Values outside the enums place the box at 0 on that axis.
    void setHorizontalAlignment(int mode) { horizontalAlignment = mode; }
    void setVerticalAlignment(int mode) { verticalAlignment = mode; }
    int getHorizontalAlignment() const { return horizontalAlignment; }
    int getVerticalAlignment() const { return verticalAlignment; }

    // A box of the requested size (absolute values), shrunk to the bounds
    // less the margins, placed by the alignments. Centring uses the middle
    // of the bounds, not of the margin area. Bounds smaller than their
    // margins give a box of no width (or height).
    Spatial::AlignedBox2D placeInBounds(double width, double height) const;

private:
    std::string name;
    Spatial::AlignedBox2D bounds;
    double margins[marginCount];
    int horizontalAlignment;
    int verticalAlignment;
};

}  // namespace GUI
}  // namespace Project
