// The message manager: tutorial hints and their time, the two transmission
// channels with their queues taking turns, typing and hold times, the
// "portrait" tag, the wrapping widths and the queue's bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/play/GlobalMessageManager.h"
#include "graphics/texture/TextureRowSequence.h"
#include "signal/trigger/MessagePortrait.h"
#include "signal/trigger/MessagePortraitFactory.h"
#include "support/MessageTestSupport.h"

using namespace Project;
using TWGame::GlobalMessageManager;
using TWGame::ProgressiveMessage;

namespace {

Timing::Time ms(int32_t milliseconds) { return Timing::Time(milliseconds); }

ProgressiveMessage message(const std::string& text, int32_t displayMs = 2000) {
    ProgressiveMessage result(text);
    result.displayTime = ms(displayMs);
    return result;
}

class GlobalMessageManagerTest : public MessageTest::MessageServicesTest {
protected:
    void SetUp() override {
        MessageTest::MessageServicesTest::SetUp();
        set("message.enabled", 1);
        set("message.tutorial.defaultFont", "plain");
        set("message.transmission.defaultFont", "plain");
        set("message.transmission.msPerCharacter", 10);
        set("message.transmission.tickSoundDelay", 100);
        manager = std::make_shared<GlobalMessageManager>();
    }

    std::string front(int channel) const {
        const ProgressiveMessage* message = manager->getFrontMessage(channel);
        return message ? message->text : std::string("(none)");
    }

    std::shared_ptr<GlobalMessageManager> manager;
};

TEST_F(GlobalMessageManagerTest, QueuedMessagesTypeHoldAndTakeTurnsInTheOrderQueued) {
    // A conversation chained across both channels, as a trigger chain
    // queues it in one step.
    manager->queueMessage(0, message("first", 500));  // 5 characters: 50 ms of typing
    manager->queueMessage(1, message("hello", 300));
    manager->queueMessage(0, message("third"));
    EXPECT_EQ(2u, manager->getQueueSize(0));
    EXPECT_EQ(0, manager->getShownChannel());
    EXPECT_EQ("first", manager->getSequencer(0)->getText());
    // The reply waits its turn, blank.
    EXPECT_EQ("hello", front(1));
    EXPECT_EQ("", manager->getSequencer(1)->getText());

    manager->update(ms(30));
    manager->update(ms(20));
    EXPECT_TRUE(manager->getSequencer(0)->isComplete());

    // The display time runs from the last character on; nothing types unseen
    // meanwhile.
    manager->update(ms(499));
    EXPECT_EQ("first", front(0));
    EXPECT_EQ(0, manager->getShownChannel());
    EXPECT_EQ(0, manager->getSequencer(1)->getCharacterCount());
    manager->update(ms(1));
    EXPECT_EQ(1, manager->getShownChannel());
    EXPECT_EQ("hello", manager->getSequencer(1)->getText());
    EXPECT_EQ("third", front(0));
    EXPECT_EQ("", manager->getSequencer(0)->getText());
    EXPECT_EQ(0u, manager->getChannelTexture(0)->getItemCount());

    // The reply typed in full and held, then the channel 0 line after it.
    manager->update(ms(50));
    EXPECT_TRUE(manager->getSequencer(1)->isComplete());
    manager->update(ms(299));
    EXPECT_EQ(1, manager->getShownChannel());
    manager->update(ms(1));
    EXPECT_EQ(0, manager->getShownChannel());
    EXPECT_EQ("third", manager->getSequencer(0)->getText());
    EXPECT_EQ(0, manager->getSequencer(0)->getCharacterCount());
    EXPECT_EQ("(none)", front(1));

    // The last message leaves both channels idle and blank; a message queued
    // then starts at once.
    manager->update(ms(100));
    manager->update(ms(2000));
    EXPECT_EQ(GlobalMessageManager::noChannel, manager->getShownChannel());
    EXPECT_EQ("(none)", front(0));
    EXPECT_EQ("", manager->getSequencer(0)->getText());
    EXPECT_EQ(0u, manager->getChannelTexture(0)->getItemCount());
    manager->queueMessage(1, message("again"));
    EXPECT_EQ(1, manager->getShownChannel());
    EXPECT_EQ("again", manager->getSequencer(1)->getText());
}

TEST_F(GlobalMessageManagerTest, MessagesWithoutTextOrPortraitOrWhileDisabledAreRefused) {
    manager->queueMessage(0, message(""));
    manager->queueMessage(2, message("no such channel"));
    EXPECT_EQ(0u, manager->getQueueSize(0));

    // A portrait alone is a message; it goes at its first update.
    addSprite("face");
    ProgressiveMessage faceOnly = message("");
    faceOnly.portrait = TWGame::createMessagePortrait("face");
    manager->queueMessage(1, faceOnly);
    EXPECT_EQ(1u, manager->getQueueSize(1));
    manager->update(ms(1));
    EXPECT_EQ(0u, manager->getQueueSize(1));

    set("message.enabled", 0);
    manager->queueMessage(0, message("quiet"));
    manager->setTutorialMessage("quiet");
    EXPECT_EQ(0u, manager->getQueueSize(0));
    EXPECT_EQ("", manager->getTutorialText());
}

TEST_F(GlobalMessageManagerTest, AChannelTakesNoMoreThanItsBoundAndKeepsItsOrder) {
    for (int i = 0; i < 100; ++i) manager->queueMessage(0, message("message " + std::to_string(i)));
    EXPECT_EQ(GlobalMessageManager::maxQueuedMessages, manager->getQueueSize(0));
    EXPECT_EQ("message 0", front(0));
    manager->update(ms(1000));
    manager->update(ms(2000));
    EXPECT_EQ("message 1", front(0));
    // Room again: the next message is taken, at the end.
    manager->queueMessage(0, message("late"));
    EXPECT_EQ(GlobalMessageManager::maxQueuedMessages, manager->getQueueSize(0));
}

TEST_F(GlobalMessageManagerTest, APortraitTagReplacesThePortraitOnce) {
    addSprite("trigger face");
    addSprite("tag face");
    ProgressiveMessage line = message("<portrait {tag face}>Hi there, how are you?");
    line.portrait = TWGame::createMessagePortrait("trigger face");
    const std::shared_ptr<TWGame::MessagePortrait> given = line.portrait;
    manager->queueMessage(1, line);
    manager->update(ms(20));
    std::shared_ptr<TWGame::MessagePortrait> tagged = manager->getFrontMessage(1)->portrait;
    ASSERT_NE(nullptr, tagged);
    EXPECT_NE(given, tagged);
    EXPECT_DOUBLE_EQ(32.0, tagged->getWidth());

    // Laid out anew from the start, the text meets the tag again: no new
    // portrait is made.
    manager->getChannelTexture(1)->clearItems();
    manager->update(ms(20));
    EXPECT_EQ(tagged, manager->getFrontMessage(1)->portrait);

    // A name that is no portrait removes it.
    manager->reset();
    ProgressiveMessage unknown = message("<portrait nobody>Hello");
    unknown.portrait = given;
    manager->queueMessage(0, unknown);
    manager->update(ms(20));
    EXPECT_EQ(nullptr, manager->getFrontMessage(0)->portrait);
}

TEST_F(GlobalMessageManagerTest, TutorialHintsLastTheirDurationOrUntilReplaced) {
    manager->setTutorialMessage("Press <b>jump</b> to jump");
    manager->setTutorialMessageDuration(ms(3000));
    EXPECT_EQ("Press <b>jump</b> to jump", manager->getTutorialText());
    EXPECT_GT(manager->getTutorialTexture()->getItemCount(), 0u);
    for (int i = 0; i < 29; ++i) manager->update(ms(100));
    EXPECT_FALSE(manager->getTutorialText().empty());

    // A new hint replaces the text at once; the time left is what it sets.
    manager->setTutorialMessage("Walk right");
    EXPECT_EQ("Walk right", manager->getTutorialText());
    manager->setTutorialMessageDuration(ms(500));
    manager->update(ms(499));
    EXPECT_EQ("Walk right", manager->getTutorialText());
    manager->update(ms(1));
    EXPECT_EQ("", manager->getTutorialText());
    EXPECT_EQ(0u, manager->getTutorialTexture()->getItemCount());

    // Without a duration the hint stays.
    manager->setTutorialMessage("Stays");
    manager->setTutorialMessageDuration(ms(0));
    manager->update(ms(100000));
    EXPECT_EQ("Stays", manager->getTutorialText());

    // A level start drops everything.
    manager->queueMessage(0, message("queued"));
    manager->reset();
    EXPECT_EQ("", manager->getTutorialText());
    EXPECT_EQ(0u, manager->getQueueSize(0));
    EXPECT_EQ("", manager->getSequencer(0)->getText());
}

TEST_F(GlobalMessageManagerTest, WrappingWidthsFollowTheWindowAboveTheirMinimum) {
    set("message.tutorial.widthFactor", 0.5);
    set("message.tutorial.minWidth", 300.0);
    set("message.transmission.widthFactor", 0.25);
    set("message.transmission.minWidth", 200.0);
    manager->setScreenWidth(400);
    EXPECT_DOUBLE_EQ(300.0, manager->getTutorialTexture()->getMaxWidth());
    EXPECT_DOUBLE_EQ(200.0, manager->getChannelTexture(0)->getMaxWidth());
    manager->setScreenWidth(1600);
    EXPECT_DOUBLE_EQ(800.0, manager->getTutorialTexture()->getMaxWidth());
    EXPECT_DOUBLE_EQ(400.0, manager->getChannelTexture(1)->getMaxWidth());
}

}  // namespace
