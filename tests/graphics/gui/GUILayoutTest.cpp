/*
 * Tests for placing GUI items. A GUIItem keeps four margins and two alignments and places a box of
 * a given size inside its bounds. A BoxLayout divides its margin area among its children,
 * horizontally or vertically, by weight, with a fixed gap between neighbours, and sets each
 * child's bounds whenever its own bounds are set. Coordinates grow upwards, so a vertical layout
 * fills from the top down, and nested layouts take their share and divide it again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIItem.h"
#include "graphics/gui/GUITestSupport.h"

using namespace Project;
using GUITest::box;

namespace {

// Exact double comparison on each edge, so one wrong corner names itself in the failure.
void expectBox(const Spatial::AlignedBox2D& actual, double x0, double y0, double x1, double y1) {
    EXPECT_DOUBLE_EQ(actual.getMinX(), x0);
    EXPECT_DOUBLE_EQ(actual.getMinY(), y0);
    EXPECT_DOUBLE_EQ(actual.getMaxX(), x1);
    EXPECT_DOUBLE_EQ(actual.getMaxY(), y1);
}

struct PlaceCase {
    double margins[4];  // left, top, right, bottom
    int horizontal;
    int vertical;
    double width;
    double height;
    double expected[4];
};

TEST(GUIItemTest, PlacesABoxInsideItsBoundsByMarginsAndAlignment) {
    // All cases use bounds 0..200 by 0..100, with vertical alignment 2 at the top and 0 at the
    // bottom. Case 2: the right margin 5 gives max x 195, so min x is 145. Case 4: 500 is cut to
    // the margin area 200 - 40 = 160, then centred in the full width at (200 - 160) / 2 = 20. Case
    // 5: 300 becomes 180 by 80 inside 10-wide margins.
    const PlaceCase cases[] = {
        // Left and top, with a left margin.
        {{10, 0, 0, 0}, 0, 2, 50, 20, {10, 80, 60, 100}},
        // Right and bottom honour their margins.
        {{0, 0, 5, 7}, 2, 0, 50, 20, {145, 7, 195, 27}},
        // Centring ignores unequal margins except through the size.
        {{40, 0, 0, 0}, 1, 1, 50, 20, {75, 40, 125, 60}},
        {{40, 0, 0, 0}, 1, 1, 500, 20, {20, 40, 180, 60}},
        // Sizes are taken as absolute values and shrunk to the margin area.
        {{10, 10, 10, 10}, 0, 0, -300, -300, {10, 10, 190, 90}},
        // An unknown alignment places at 0 on that axis.
        {{10, 0, 0, 10}, 7, -1, 50, 20, {0, 0, 50, 20}},
        // Margins wider than the bounds leave no room rather than a box
        // turned inside out.
        {{150, 0, 100, 0}, 0, 0, 50, 20, {150, 0, 150, 20}},
    };
    // Each case gets a fresh item, so no margin or alignment carries over from an earlier case.
    for (const PlaceCase& c : cases) {
        GUI::GUIItem item("item");
        item.setBounds(box(0, 0, 200, 100));
        for (int i = 0; i < 4; ++i) item.setMargin(i, c.margins[i]);
        item.setHorizontalAlignment(c.horizontal);
        item.setVerticalAlignment(c.vertical);
        SCOPED_TRACE(testing::Message() << "align " << c.horizontal << "/" << c.vertical << " size " << c.width);
        expectBox(item.placeInBounds(c.width, c.height), c.expected[0], c.expected[1], c.expected[2],
                  c.expected[3]);
    }
}

TEST(GUIItemTest, MarginsAreStoredAsAbsoluteValues) {
    GUI::GUIItem item("item");
    item.setMargin(0, -5);
    EXPECT_EQ(item.getMargin(0), 5);
    item.setMargins(-3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(item.getMargin(i), 3);
    // Indices other than 0 to 3 are ignored on set and read back as 0.
    item.setMargin(4, 9);
    item.setMargin(-1, 9);
    EXPECT_EQ(item.getMargin(4), 0);
    // A plain item has no children to iterate.
    EXPECT_FALSE(item.getChildren().hasNext());
}

std::shared_ptr<GUI::GUIItem> child(const char* name) { return std::make_shared<GUI::GUIItem>(name); }

TEST(BoxLayoutTest, HorizontalChildrenShareTheWidthByWeightWithSpacing) {
    GUI::BoxLayout layout("row", GUI::BoxLayout::horizontal);
    auto a = child("a"), b = child("b"), c = child("c");
    ASSERT_TRUE(layout.addItem(a, 1));
    ASSERT_TRUE(layout.addItem(b, 1));
    ASSERT_TRUE(layout.addItem(c, 2));
    // The spacing is stored as 10. Two gaps take 20 of the 300, which leaves 280 shared 1:1:2 as
    // 70, 70 and 140, giving a 0..70, b 80..150 and c 160..300.
    layout.setSpacing(-10);
    EXPECT_EQ(layout.getSpacing(), 10);
    layout.setBounds(box(0, 0, 300, 40));
    expectBox(a->getBounds(), 0, 0, 70, 40);
    expectBox(b->getBounds(), 80, 0, 150, 40);
    expectBox(c->getBounds(), 160, 0, 300, 40);
}

TEST(BoxLayoutTest, VerticalChildrenFillFromTheTop) {
    GUI::BoxLayout layout("column", GUI::BoxLayout::vertical);
    EXPECT_TRUE(layout.isTopDown());
    auto first = child("first"), second = child("second");
    layout.addItem(first, 1);
    layout.addItem(second, 1);
    layout.setBounds(box(0, 0, 100, 200));
    // The first child is on top, since y grows upwards: 100..200, above the second child's 0..100.
    expectBox(first->getBounds(), 0, 100, 100, 200);
    expectBox(second->getBounds(), 0, 0, 100, 100);
}

TEST(BoxLayoutTest, RefusesEmptyChildrenAndWeightsNotAboveZero) {
    GUI::BoxLayout layout("row", GUI::BoxLayout::horizontal);
    // A weight of 0, a negative weight and an empty pointer are each refused and never become
    // children.
    EXPECT_FALSE(layout.addItem(child("zero"), 0));
    EXPECT_FALSE(layout.addItem(child("negative"), -1));
    EXPECT_FALSE(layout.addItem(std::shared_ptr<GUI::GUIItem>(), 1));
    auto only = child("only");
    EXPECT_TRUE(layout.addItem(only, 0.25));
    layout.setSpacing(30);
    layout.setBounds(box(10, 20, 110, 70));
    // One child takes the whole area: no spacing.
    expectBox(only->getBounds(), 10, 20, 110, 70);

    Iterator::Iterator<std::shared_ptr<GUI::GUIItem>> children = layout.getChildren();
    ASSERT_TRUE(children.hasNext());
    EXPECT_EQ(children.next(), only);
    EXPECT_FALSE(children.hasNext());
}

// Margins of 10, a bottom margin of 30 and bottom alignment give a vertical area of 30..230 inside
// 240. The halves are 100 each, and the inner row splits its 200 width 3:1 into 150 and 50.
TEST(BoxLayoutTest, NestedLayoutsArePlacedInsideTheMarginArea) {
    GUI::BoxLayout outer("outer", GUI::BoxLayout::vertical);
    auto inner = std::make_shared<GUI::BoxLayout>("inner", GUI::BoxLayout::horizontal);
    auto left = child("left"), right = child("right"), footer = child("footer");
    inner->addItem(left, 3);
    inner->addItem(right, 1);
    outer.addItem(inner, 1);
    outer.addItem(footer, 1);
    outer.setMargins(10);
    outer.setMargin(GUI::GUIItem::marginBottom, 30);
    outer.setVerticalAlignment(GUI::GUIItem::alignBottom);
    outer.setBounds(box(0, 0, 220, 240));
    // Area: x 10..210, y 30..230.
    expectBox(inner->getBounds(), 10, 130, 210, 230);
    expectBox(footer->getBounds(), 10, 30, 210, 130);
    expectBox(left->getBounds(), 10, 130, 160, 230);
    expectBox(right->getBounds(), 160, 130, 210, 230);
}

TEST(BoxLayoutTest, GapsLongerThanTheAreaLeaveChildrenNoLength) {
    GUI::BoxLayout layout("row", GUI::BoxLayout::horizontal);
    auto a = child("a"), b = child("b");
    layout.addItem(a, 1);
    layout.addItem(b, 1);
    layout.setSpacing(50);
    layout.setBounds(box(0, 0, 40, 10));
    // Two children with one 50 gap in 40 leave -10 for the children, which becomes 0 each. b
    // starts after the gap at 50, outside the bounds.
    expectBox(a->getBounds(), 0, 0, 0, 10);
    expectBox(b->getBounds(), 50, 0, 50, 10);
}

}  // namespace
