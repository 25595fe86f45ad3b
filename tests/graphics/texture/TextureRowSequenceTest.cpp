// Row layout of texture sequences: wrapping, alignment within rows, breaks,
// spacing and centring.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/texture/TextureRowSequence.h"
#include "graphics/texture/TextureTestObjects.h"

using namespace Project::Texture;
using Project::Math::Vector2;
using Project::OpenGL::ColorPack;
using TextureTest::FixedModularTexture;

namespace {

// word() stores the shared_ptr in words, so the weak_ptr handed to the sequence stays valid for
// the whole test.
class TextureRowSequenceTest : public ::testing::Test {
protected:
    // A word of the given size; the test keeps it alive.
    std::weak_ptr<TextureObject> word(double width, double height) {
        words.push_back(std::make_shared<FixedModularTexture>(width, height));
        return words.back();
    }

    // A position's y is the bottom of the item's row, counted downwards. A first row 10 high puts
    // its items at y = -10.
    Vector2 position(const TextureRowSequence& sequence, uint32_t item) const {
        return sequence.getItem(item).getPosition();
    }

    std::vector<std::shared_ptr<TextureObject>> words;
};

// Two 40-wide words fill 80 of the limit of 100. A third would make 120, so it starts row 1, whose
// bottom is -20.
TEST_F(TextureRowSequenceTest, WordsWrapAtTheMaximumWidth) {
    TextureRowSequence sequence;
    sequence.setMaxWidth(100);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(sequence.addObject(word(40, 10), ColorPack()));
    ASSERT_EQ(sequence.getRowCount(), 2u);
    EXPECT_EQ(sequence.getRow(0).size(), 2u);
    EXPECT_EQ(position(sequence, 0), Vector2(0, -10));
    EXPECT_EQ(position(sequence, 1), Vector2(40, -10));
    EXPECT_EQ(position(sequence, 2), Vector2(0, -20));
    EXPECT_EQ(sequence.getWidth(), 80);
    EXPECT_EQ(sequence.getBottom(), -20);
    // Item 2 sits at (0, -20) and is 40 by 10, so corner 2 at (40, -10) is its top right.
    EXPECT_EQ(sequence.getItem(2).getCornerPosition(2), Vector2(40, -10));

    // Narrower: every item is placed again; wider again undoes it.
    sequence.setMaxWidth(-50);
    EXPECT_EQ(sequence.getMaxWidth(), 50);
    EXPECT_EQ(sequence.getRowCount(), 3u);
    EXPECT_EQ(position(sequence, 1), Vector2(0, -20));
    sequence.setMaxWidth(100);
    EXPECT_EQ(position(sequence, 1), Vector2(40, -10));
}

// The 70-wide word exceeds the limit of 50 but is still placed at x = 0, on a row that was empty.
// The next word wraps, and the sequence is 70 wide.
TEST_F(TextureRowSequenceTest, WordWiderThanTheLimitStaysOnItsEmptyRow) {
    TextureRowSequence sequence;
    sequence.setMaxWidth(50);
    sequence.addObject(word(70, 10), ColorPack());
    sequence.addObject(word(10, 10), ColorPack());
    EXPECT_EQ(position(sequence, 0), Vector2(0, -10));
    EXPECT_EQ(position(sequence, 1), Vector2(0, -20));
    EXPECT_EQ(sequence.getWidth(), 70);
}

// When the 20-high item arrives, the row grows from 10 to 20, and the earlier 10-high word moves.
// Bottom alignment puts it at -20, top at -10 (its top at 0), and centre at -15.
TEST_F(TextureRowSequenceTest, ItemsFollowTheRowAlignmentWhenItGrows) {
    // A 10-high word, then a 20-high sprite in the same row.
    const struct {
        int alignment;
        double wordY;
    } cases[] = {
        {TextureRowSequence::alignBottom, -20},  // bottoms line up
        {TextureRowSequence::alignTop, -10},     // tops line up
        {TextureRowSequence::alignCenter, -15},
    };
    for (const auto& c : cases) {
        TextureRowSequence sequence;
        sequence.setVerticalAlignment(c.alignment);
        sequence.addObject(word(30, 10), ColorPack());
        sequence.addObject(word(30, 20), ColorPack());
        EXPECT_EQ(position(sequence, 0).y(), c.wordY) << c.alignment;
        EXPECT_EQ(position(sequence, 1), Vector2(30, -20)) << c.alignment;
        EXPECT_EQ(sequence.getBottom(), -20) << c.alignment;
    }
}

// The break is item 1 and has no size. It makes row 1 at least 16 high, so the 12-high word's row
// ends at -10 - 16 = -26.
TEST_F(TextureRowSequenceTest, BreaksStartRowsOfAtLeastTheirHeight) {
    TextureRowSequence sequence;
    sequence.addObject(word(30, 10), ColorPack());
    sequence.addBreak(16);
    sequence.addObject(word(20, 12), ColorPack());
    ASSERT_EQ(sequence.getRowCount(), 2u);
    EXPECT_EQ(sequence.getBottom(), -26);
    EXPECT_EQ(position(sequence, 2), Vector2(0, -26));  // bottom of the 16-high row
    EXPECT_EQ(sequence.getItem(1).getWidth(), 0);
    EXPECT_EQ(sequence.getItem(1).getHeight(), 0);

    // Laying out again from the items gives the same result.
    sequence.setVerticalAlignment(TextureRowSequence::alignBottom);
    EXPECT_EQ(sequence.getRowCount(), 2u);
    EXPECT_EQ(position(sequence, 2), Vector2(0, -26));
    EXPECT_EQ(sequence.getBottom(), -26);
}

// Spacing of 0 or less adds no item. The spacing of 30 stays on row 0 even though 40 + 30 = 70
// passes the limit of 60. The next word then wraps to row 1.
TEST_F(TextureRowSequenceTest, SpacingAdvancesButNeverWraps) {
    TextureRowSequence sequence;
    sequence.setMaxWidth(60);
    sequence.addSpacing(0);
    sequence.addSpacing(-5);
    EXPECT_EQ(sequence.getItemCount(), 0u);
    sequence.addObject(word(40, 10), ColorPack());
    sequence.addSpacing(30);  // beyond the limit, still on row 0
    sequence.addObject(word(10, 10), ColorPack());
    EXPECT_EQ(sequence.getRow(0).size(), 2u);
    EXPECT_EQ(sequence.getWidth(), 70);
    EXPECT_EQ(position(sequence, 2), Vector2(0, -20));
}

// The rows are 80 and 30 wide. centerRows shifts the 30-wide row by (80 - 30) / 2 = 25. Setting
// -100, which is the same limit of 100, causes no new layout. An alignment change does, and the
// shift is lost.
TEST_F(TextureRowSequenceTest, CentringMovesShortRowsUntilTheNextLayout) {
    TextureRowSequence sequence;
    sequence.setMaxWidth(100);
    sequence.addObject(word(40, 10), ColorPack());
    sequence.addObject(word(40, 10), ColorPack());
    sequence.addObject(word(30, 10), ColorPack());
    sequence.centerRows();
    EXPECT_EQ(position(sequence, 0), Vector2(0, -10));  // the widest row stays
    EXPECT_EQ(position(sequence, 2), Vector2(25, -20));
    sequence.setMaxWidth(-100);  // the same limit: no new layout
    EXPECT_EQ(position(sequence, 2), Vector2(25, -20));
    sequence.setVerticalAlignment(TextureRowSequence::alignBottom);
    EXPECT_EQ(position(sequence, 2), Vector2(0, -20));
}

// An expired weak_ptr and a null item are both refused. A spacing item carries no texture and no
// colour pack. After clearItems one empty row remains, with zero width and bottom.
TEST_F(TextureRowSequenceTest, ItemsKeepTheirTexturesAndColoursAndClearingEmpties) {
    TextureRowSequence sequence;
    std::weak_ptr<TextureObject> gone;
    {
        auto temporary = std::make_shared<FixedModularTexture>(5, 5);
        gone = temporary;
    }
    EXPECT_FALSE(sequence.addObject(gone, ColorPack()));
    EXPECT_FALSE(sequence.addItem(std::shared_ptr<TextureSequenceItem>()));

    ColorPack red(Project::OpenGL::Color(Project::OpenGL::Color::red, 1));
    std::weak_ptr<TextureObject> texture = word(10, 10);
    sequence.addObject(texture, red);
    sequence.addSpacing(4);
    ASSERT_EQ(sequence.getItemCount(), 2u);
    EXPECT_EQ(sequence.getItem(0).getTexture(), texture.lock());
    ASSERT_NE(sequence.getItem(0).getColorPack(), nullptr);
    EXPECT_TRUE(*sequence.getItem(0).getColorPack() == red);
    EXPECT_EQ(sequence.getItem(1).getTexture(), nullptr);
    EXPECT_EQ(sequence.getItem(1).getColorPack(), nullptr);

    sequence.clearItems();
    EXPECT_EQ(sequence.getItemCount(), 0u);
    EXPECT_EQ(sequence.getRowCount(), 1u);
    EXPECT_EQ(sequence.getWidth(), 0);
    EXPECT_EQ(sequence.getBottom(), 0);
}

}  // namespace
