// Revealing text letter by letter: delays and speeds, pause and speed tags,
// completion, and a reveal that goes on from what the target shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/text/ProgressiveTextSequencer.h"
#include "graphics/text/TextTestSupport.h"

using namespace Project;
using Text::ProgressiveTextSequencer;
using TextTest::describe;
using TextTest::RecordingSequence;

namespace {

Timing::Time ms(int32_t milliseconds) { return Timing::Time(milliseconds); }

class ProgressiveTextTest : public TextTest::TextServicesTest {
protected:
    void SetUp() override {
        TextTest::TextServicesTest::SetUp();
        progressive = std::make_unique<ProgressiveTextSequencer>();
        target = std::make_shared<RecordingSequence>();
        progressive->setTarget(target);
    }

    // What a layout from the start shows with the characters revealed so far.
    std::string freshLayout(const std::string& text) {
        Text::FormattedTextSequencer fresh{Text::TextStyle(), OpenGL::ColorPack()};
        RecordingSequence items;
        fresh.setCharacterLimit(progressive->getCharacterCount());
        if (progressive->getCharacterCount() > 0) fresh.layoutText(text, items);
        return describe(items);
    }

    std::unique_ptr<ProgressiveTextSequencer> progressive;
    std::shared_ptr<RecordingSequence> target;
};

TEST_F(ProgressiveTextTest, RevealsOneCharacterPerDelayAndCarriesTheRest) {
    progressive->setText("Hello world");
    progressive->update(ms(250));
    EXPECT_EQ(progressive->getCharacterCount(), 2);
    EXPECT_EQ(describe(*target), "He");
    progressive->update(ms(50));  // with the 50 ms kept: one more
    EXPECT_EQ(progressive->getCharacterCount(), 3);
    progressive->update(ms(99));
    EXPECT_EQ(progressive->getCharacterCount(), 3);
    progressive->update(ms(301));
    EXPECT_EQ(describe(*target), "Hello _ w");
    EXPECT_FALSE(progressive->isComplete());
    progressive->update(ms(1000));
    EXPECT_EQ(describe(*target), "Hello _ world");
    EXPECT_TRUE(progressive->isComplete());
    progressive->update(ms(1000));  // complete: nothing changes
    EXPECT_EQ(progressive->getCharacterCount(), 11);

    progressive->setCharacterDelay(ms(-40));  // taken as 40 ms
    EXPECT_EQ(progressive->getCharacterDelay().getMilliseconds(), 40);
    progressive->restart();
    EXPECT_FALSE(progressive->isComplete());
    progressive->update(ms(80));
    EXPECT_EQ(progressive->getCharacterCount(), 2);
    EXPECT_EQ(describe(*target), "He");
}

TEST_F(ProgressiveTextTest, SpeedHasAFloor) {
    progressive->setText("abc");
    progressive->setSpeed(0);
    EXPECT_EQ(progressive->getSpeed(), 0.0625);
    EXPECT_EQ(progressive->getEffectiveDelay().getMilliseconds(), 1600);
    progressive->update(ms(1599));
    EXPECT_EQ(progressive->getCharacterCount(), 0);
    progressive->update(ms(1));
    EXPECT_EQ(progressive->getCharacterCount(), 1);
    progressive->setSpeed(4);
    progressive->update(ms(50));
    EXPECT_EQ(progressive->getCharacterCount(), 3);
}

TEST_F(ProgressiveTextTest, APauseHoldsTheTextAfterItForItsTime) {
    progressive->setText("ab<p m500>cd");
    progressive->update(ms(300));  // a, b, and c would be due now
    EXPECT_EQ(describe(*target), "ab");
    EXPECT_TRUE(progressive->isWaiting());
    progressive->update(ms(499));
    EXPECT_EQ(progressive->getCharacterCount(), 2);
    progressive->update(ms(1));  // c: 500 ms after it would have come
    EXPECT_EQ(describe(*target), "ab c");
    EXPECT_FALSE(progressive->isWaiting());
    progressive->update(ms(100));
    EXPECT_EQ(describe(*target), "ab cd");
    EXPECT_TRUE(progressive->isComplete());

    // Seconds, and the long name.
    progressive->setText("x<pause s0.25>y");
    progressive->update(ms(200));
    EXPECT_EQ(describe(*target), "x");
    progressive->update(ms(249));
    EXPECT_EQ(describe(*target), "x");
    progressive->update(ms(1));
    EXPECT_EQ(describe(*target), "x y");
}

TEST_F(ProgressiveTextTest, OwnTagsActOnceAndEveryTagGoesOn) {
    TextTest::RecordingTagHandler next;
    progressive->setNextTagHandler(&next);
    progressive->setText("a<spd 4>b<P m900><PAUSE m900><s 0.5>cdefgh");
    progressive->update(ms(100));
    EXPECT_EQ(progressive->getSpeed(), 1.0);
    progressive->update(ms(100));  // reaches the speed tag
    EXPECT_EQ(progressive->getSpeed(), 4.0);
    EXPECT_FALSE(progressive->isWaiting());  // upper case is not a pause
    EXPECT_EQ(describe(*target), "a b");

    // A layout from the start (a new style) passes the speed tag again.
    progressive->setSpeed(2);
    progressive->setTextStyle(Text::TextStyle(font("plainBig"), 0));
    progressive->update(ms(50));
    EXPECT_EQ(progressive->getSpeed(), 2.0);  // "s" is no speed tag either
    EXPECT_EQ(describe(*target, "plainBig"), "a b c");

    // The next handler sees every tag each time a layout passes it.
    ASSERT_EQ(next.tags.size(), 5u);
    EXPECT_EQ(next.tags[0].name, "spd");
    EXPECT_EQ(next.tags[1].name, "spd");
    EXPECT_EQ(next.tags[2].name, "P");
    EXPECT_EQ(next.tags[3].name, "PAUSE");
    EXPECT_EQ(next.tags[4].name, "s");
    EXPECT_EQ(next.tags[4].content, " 0.5");
}

TEST_F(ProgressiveTextTest, AnEmptyTextCompletesAtTheFirstReveal) {
    progressive->setText("");
    progressive->update(ms(99));
    EXPECT_FALSE(progressive->isComplete());
    progressive->update(ms(1));
    EXPECT_TRUE(progressive->isComplete());

    progressive->setText("<b></b>");  // tags only
    progressive->update(ms(100));
    EXPECT_TRUE(progressive->isComplete());
    EXPECT_EQ(progressive->getCharacterCount(), 0);
}

TEST_F(ProgressiveTextTest, ADelayOfZeroRevealsEverythingAtOnceButStillPauses) {
    progressive->setCharacterDelay(ms(0));
    progressive->setText("one two<p m300> three");
    progressive->update(ms(0));
    EXPECT_EQ(describe(*target), "one _ two");
    EXPECT_TRUE(progressive->isWaiting());
    progressive->update(ms(299));
    EXPECT_FALSE(progressive->isComplete());
    progressive->update(ms(1));
    EXPECT_EQ(describe(*target), "one _ two _ three");
    EXPECT_TRUE(progressive->isComplete());
}

TEST_F(ProgressiveTextTest, WithoutATargetNothingIsLaidOut) {
    progressive->setTarget(nullptr);
    progressive->setText("abc");
    progressive->update(ms(1000));
    EXPECT_EQ(progressive->getCharacterCount(), 0);
    EXPECT_FALSE(progressive->isComplete());

    progressive->setTarget(target);  // the characters owed appear at the next reveal
    progressive->update(ms(100));
    EXPECT_EQ(describe(*target), "abc");
}

TEST_F(ProgressiveTextTest, TheTargetAlwaysShowsWhatALayoutFromTheStartWould) {
    const std::string text = "Press <c #ffff00ff><digitalInput jump></c> to <b>jump</b>\\nand <i>hold</i> it.";
    progressive->setText(text);
    for (int frame = 0; !progressive->isComplete() && frame < 200; ++frame) {
        progressive->update(ms(frame % 3 == 0 ? 170 : 40));
        ASSERT_EQ(describe(*target), freshLayout(text)) << progressive->getCharacterCount();
        if (frame == 10) {
            target->clearItems();  // its user emptied it: the next reveal starts from the start
            progressive->update(ms(100));
            ASSERT_EQ(describe(*target), freshLayout(text));
        }
    }
    EXPECT_TRUE(progressive->isComplete());
    EXPECT_EQ(describe(*target), "Press _ SPACE _ BAR _ to _ jump/b |10 and _ hold/i _ it.");
}

}  // namespace
