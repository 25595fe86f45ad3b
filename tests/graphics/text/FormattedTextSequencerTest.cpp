// The tag language of formatted text: words, gaps, breaks, escapes, styles,
// fonts, colours, sprites, key names, custom tags, the character limit, and
// the stepped layout that progressive text builds on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/math/Color.h"
#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/text/TextStyle.h"
#include "graphics/text/TextTestSupport.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TextureTestObjects.h"

using namespace Project;
using Text::FormattedTextSequencer;
using TextTest::describe;
using TextTest::RecordingSequence;

namespace {

class FormattedTextTest : public TextTest::TextServicesTest {
protected:
    void SetUp() override {
        TextTest::TextServicesTest::SetUp();
        sequencer = std::make_unique<FormattedTextSequencer>(Text::TextStyle(), OpenGL::ColorPack());
        auto sprite = std::make_shared<Texture::Sprite>("icon/star");
        sprite->setDynamicLoad(true);  // its pack is given here, not loaded
        sprite->setTexture(std::make_shared<TextureTest::FixedModularTexture>(8, 8));
        resources->getResourceMap(Resource::spriteType)->add(sprite, false);
    }

    std::string layout(const std::string& text) {
        RecordingSequence sequence;
        sequencer->layoutText(text, sequence);
        return describe(sequence);
    }

    std::unique_ptr<FormattedTextSequencer> sequencer;
};

struct LayoutCase {
    const char* text;
    const char* items;
    int count;
};

TEST_F(FormattedTextTest, TextAndTagsBecomeItems) {
    const LayoutCase cases[] = {
        {"Hello <b>big</b> world", "Hello _ big/b _ world", 15},
        {"a\\<b", "a<b", 3},
        {"a\\\\b", "a\\b", 3},
        {"a\\nb", "a |10 b", 3},  // the break is the font's point size high
        {"a\\qb", "a\\qb", 3},    // an unknown escape keeps its backslash
        {"a\tb\nc", "abc", 3},    // tabs and line feeds are dropped, uncounted
        {"<b><i>x", "x/bi", 1},
        {"<i><b><i>y", "y/i", 1},  // only bold and italic combine
        {"<B>x</B>y", "x/b y", 2},
        {"<bold>x", "x", 1},  // full words are custom tags
        {"<b>x</>y", "x/b y", 2},
        {"<b><c #ff0000ff>x</zzz>y</q>z", "x/b y/b z", 3},  // every close undoes the latest
        {"</b>x", "x", 1},
        {"<f plainBig>x</f>y", "x@plainBig y", 2},
        {"<b><font {plainBig}>x", "x/b@plainBig", 1},
        {"<f nosuch>x</f>y", "x y", 2},  // the default font, still a level to close
        {"<br 7>x", "|7 x", 1},
        {"<br>x<break nothing>", "|0 x |0", 1},
        {"ab<c red", "ab", 2},  // an unclosed tag ends the text
        {"a<spr icon/star>b", "a [sprite] b", 3},
        {"a<sprite nosuch>b", "a b", 2},
        {"press <digitalInput jump> now", "press _ SPACE _ BAR _ now", 19},
        {"<inputDigital {jump}>", "SPACE _ BAR", 9},
        {"<digitalInput teleport>x", "x", 1},
        {"x<   b>y", "x y/b", 2},  // blanks before the name are skipped
    };
    for (const LayoutCase& c : cases) {
        sequencer->reset();
        EXPECT_EQ(layout(c.text), c.items) << c.text;
        EXPECT_EQ(sequencer->getCharacterCount(), c.count) << c.text;
        EXPECT_TRUE(sequencer->isDone()) << c.text;
    }
}

TEST_F(FormattedTextTest, TagNamesAreMatchedWithoutCase) {
    const std::pair<const char*, FormattedTextSequencer::TagType> names[] = {
        {"COLOR", FormattedTextSequencer::colorTag},   {"colorAll", FormattedTextSequencer::allColorsTag},
        {"CA", FormattedTextSequencer::allColorsTag},  {"Glow", FormattedTextSequencer::glowTag},
        {"Spr", FormattedTextSequencer::spriteTag},    {"BREAK", FormattedTextSequencer::breakTag},
        {"/anything", FormattedTextSequencer::closeTag}, {"INPUTDIGITAL", FormattedTextSequencer::inputNameTag},
        {"colour", FormattedTextSequencer::otherTag},  {"k", FormattedTextSequencer::otherTag},
        {"", FormattedTextSequencer::otherTag},        {"italic", FormattedTextSequencer::otherTag},
    };
    for (const auto& entry : names) {
        EXPECT_EQ(FormattedTextSequencer::tagTypeOf(entry.first), entry.second) << entry.first;
    }
}

TEST_F(FormattedTextTest, ColourTagsStackAndUnreadableOnesStillOpenALevel) {
    RecordingSequence sequence;
    sequencer->layoutText(
        "<c #ff0000ff>r<g #00ff00>rg</g></c>w<ca i0,0,255,255>b</ca><c red>u</c>v<COLOR f0,0,0,1>k", sequence);
    ASSERT_EQ(describe(sequence), "r rg w b u v k");
    auto colors = [&](uint32_t i) { return *sequence.getItem(i).getColorPack(); };
    const OpenGL::Color red = OpenGL::Color::fromInts(255, 0, 0, 255);
    const OpenGL::Color green = OpenGL::Color::fromInts(0, 255, 0, 255);
    const OpenGL::Color blue = OpenGL::Color::fromInts(0, 0, 255, 255);
    const OpenGL::Color white = OpenGL::Color::fromInts(255, 255, 255, 255);
    const OpenGL::Color black = OpenGL::Color::fromInts(0, 0, 0, 255);

    EXPECT_EQ(colors(0).getMainColor(), red);
    EXPECT_EQ(colors(0).getGlowFactor(), white);
    EXPECT_EQ(colors(1).getMainColor(), red);
    EXPECT_EQ(colors(1).getGlowFactor(), green);
    EXPECT_TRUE(colors(2).isWhite());
    EXPECT_EQ(colors(3).getMainColor(), blue);
    EXPECT_EQ(colors(3).getGlowFactor(), blue);
    EXPECT_TRUE(colors(4).isWhite());  // no colour form: the level is pushed unchanged
    EXPECT_TRUE(colors(5).isWhite());  // and its closing tag removed it
    EXPECT_EQ(colors(6).getMainColor(), black);
}

TEST_F(FormattedTextTest, UnknownTagsGoToTheCustomHandlerWithTheirPosition) {
    TextTest::RecordingTagHandler handler;
    EXPECT_EQ(layout("Hi<p 500> there"), "Hi _ there");  // skipped without a handler
    sequencer->setCustomTagHandler(&handler);
    EXPECT_EQ(layout("Hi<p 500> there<>x<portrait {old man}><b>y"), "Hi _ there x y/b");
    ASSERT_EQ(handler.tags.size(), 3u);
    EXPECT_EQ(handler.tags[0].name, "p");
    EXPECT_EQ(handler.tags[0].content, " 500");
    EXPECT_EQ(handler.tags[0].position, 4);
    EXPECT_EQ(handler.tags[1].name, "");
    EXPECT_EQ(handler.tags[1].content, "");
    EXPECT_EQ(handler.tags[2].name, "portrait");
    EXPECT_EQ(handler.tags[2].content, " {old man}");
}

TEST_F(FormattedTextTest, TheLimitStopsTheLayoutAndTheCountRunsOnUntilReset) {
    sequencer->setCharacterLimit(5);
    EXPECT_EQ(layout("Hello world"), "Hello");
    EXPECT_FALSE(sequencer->isDone());
    EXPECT_EQ(sequencer->getCharacterCount(), 5);

    EXPECT_EQ(layout("Hello world"), "");  // the limit is already reached
    sequencer->reset();
    EXPECT_EQ(layout("Hello"), "Hello");
    EXPECT_TRUE(sequencer->isDone());  // nothing was left

    sequencer->reset();
    sequencer->setCharacterLimit(8);
    EXPECT_EQ(layout("go <digitalInput jump>!"), "go _ SPACE");  // a key name is cut like text
    EXPECT_FALSE(sequencer->isDone());
}

TEST_F(FormattedTextTest, WithoutServicesTagsFallBackQuietly) {
    resources.reset();
    input.reset();
    EXPECT_FALSE(Text::TextStyle().hasFont());
    EXPECT_EQ(layout("<f plainBig>a<spr icon/star><digitalInput jump>b"), "a b");
    EXPECT_EQ(sequencer->getCharacterCount(), 2);
}

// A stepped layout must emit exactly what a layout from the start with the
// same limit emits, whatever the steps cut: words, key names, tags and
// escapes. (Where the items land is checked with real fonts in the gl
// tests.)
TEST_F(FormattedTextTest, SteppedLayoutMatchesAFreshLayoutAtEveryLimit) {
    const std::string text =
        "Say <b>hello</b>, then <c #ff0000ff>press <digitalInput jump></c> to\\njump <spr icon/star> over "
        "a\\<b> <i>long-winded</i> word";
    for (int step : {1, 2, 3, 7}) {
        FormattedTextSequencer stepped{Text::TextStyle(), OpenGL::ColorPack()};
        RecordingSequence steppedItems;
        stepped.beginLayout(text);
        for (int limit = step;; limit += step) {
            stepped.setCharacterLimit(limit);
            stepped.continueLayout(steppedItems);

            FormattedTextSequencer fresh{Text::TextStyle(), OpenGL::ColorPack()};
            RecordingSequence freshItems;
            fresh.setCharacterLimit(limit);
            fresh.layoutText(text, freshItems);

            ASSERT_EQ(describe(steppedItems), describe(freshItems)) << "step " << step << " limit " << limit;
            ASSERT_EQ(stepped.getCharacterCount(), fresh.getCharacterCount()) << limit;
            ASSERT_EQ(stepped.isDone(), fresh.isDone()) << limit;
            for (uint32_t i = 0; i < freshItems.getItemCount(); ++i) {
                const OpenGL::ColorPack* expected = freshItems.getItem(i).getColorPack();
                const OpenGL::ColorPack* actual = steppedItems.getItem(i).getColorPack();
                ASSERT_EQ(actual != nullptr, expected != nullptr);
                if (expected) {
                    ASSERT_EQ(*actual, *expected) << limit;
                }
            }
            if (fresh.isDone()) break;
        }
    }
}

}  // namespace
