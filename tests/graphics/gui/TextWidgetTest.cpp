#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/gui/GUITestSupport.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/text/TextStyle.h"
#include "graphics/texture/TextureObject.h"
#include "graphics/texture/TextureRowSequence.h"

using namespace Project;
using GUITest::box;

namespace {

// A word of a given size that is never bound.
typedef GUITest::SizedTexture Word;

class TextWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        widget.setHorizontalAlignment(GUI::GUIItem::alignLeft);
        widget.setVerticalAlignment(GUI::GUIItem::alignTop);
    }

    // Two words, 30 x 10 and 50 x 20, in the widget's sequence.
    void addWords() {
        widget.setText("", Text::TextStyle());
        ASSERT_TRUE(widget.getSequence());
        for (const auto& word : words) widget.getSequence()->addObject(word, OpenGL::ColorPack());
    }

    GUI::TextureRowSequenceWidget widget{"label", nullptr};
    std::vector<std::shared_ptr<Word>> words{std::make_shared<Word>(30, 10), std::make_shared<Word>(50, 20)};
};

TEST_F(TextWidgetTest, WithoutTextItIsPlacedLikeAPlainWidget) {
    EXPECT_FALSE(widget.getSequence());
    widget.setBounds(box(0, 0, 100, 100));
    EXPECT_EQ(widget.getWidgetBox().getWidth(), 100);
    EXPECT_EQ(widget.getWidgetBox().getHeight(), 100);
}

TEST_F(TextWidgetTest, TheWidgetBoxFollowsTheText) {
    addWords();
    widget.setBounds(box(0, 0, 100, 100));
    EXPECT_EQ(widget.getSequence()->getMaxWidth(), 100);
    // One row, 80 wide and as high as its highest word, at the top left.
    EXPECT_EQ(widget.getWidgetBox().getMinX(), 0);
    EXPECT_EQ(widget.getWidgetBox().getMaxX(), 80);
    EXPECT_EQ(widget.getWidgetBox().getMinY(), 80);
    EXPECT_EQ(widget.getWidgetBox().getMaxY(), 100);

    // Narrower bounds wrap the second word onto a row of its own.
    widget.setBounds(box(10, 0, 70, 100));
    EXPECT_EQ(widget.getSequence()->getRowCount(), 2u);
    EXPECT_EQ(widget.getWidgetBox().getMinX(), 10);
    EXPECT_EQ(widget.getWidgetBox().getMaxX(), 60);
    EXPECT_EQ(widget.getWidgetBox().getMinY(), 70);
}

TEST_F(TextWidgetTest, AlignedRowsAreCentredOnTheWidestRow) {
    addWords();
    widget.setBounds(box(0, 0, 60, 100));
    const Texture::TextureSequenceItem& first = widget.getSequence()->getItem(0);
    EXPECT_EQ(first.getCornerPosition(0).x(), 0);
    widget.setAligned(true);
    EXPECT_EQ(first.getCornerPosition(0).x(), 10);
    // Laying out again keeps them centred.
    widget.setBounds(box(0, 0, 60, 100));
    EXPECT_EQ(first.getCornerPosition(0).x(), 10);
}

}  // namespace
