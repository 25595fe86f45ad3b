// Portraits made by name: character portraits from path maps, static ones
// from sprites, and how a character portrait follows the text being typed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/text/ProgressiveTextSequencer.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TextureRowSequence.h"
#include "signal/trigger/CharacterMessagePortrait.h"
#include "signal/trigger/MessagePortraitFactory.h"
#include "signal/trigger/StaticMessagePortrait.h"
#include "support/MessageTestSupport.h"

using namespace Project;
using TWGame::CharacterMessagePortrait;

namespace {

Timing::Time ms(int32_t milliseconds) { return Timing::Time(milliseconds); }

std::shared_ptr<const Texture::Sprite> sprite(const std::string& name) {
    return Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, name);
}

class MessagePortraitTest : public MessageTest::MessageServicesTest {
protected:
    void SetUp() override {
        MessageTest::MessageServicesTest::SetUp();
        // Talking switches the image every 100 ms, blinking every 500 ms.
        addSlideshow("portrait/alex/defaultTalk", 200, 2);
        addSlideshow("portrait/alex/defaultBlink", 1000, 2);
        addSprite("face/mouthHalfOpen", 40, 50);
        addSprite("face/mouthOpen", 40, 50);
        addSprite("face/default", 40, 50);
        addSprite("face/eyesClosed", 40, 50);
        sequencer.setTarget(std::make_shared<Texture::TextureRowSequence>());
        sequencer.setCharacterDelay(ms(10));
    }

    std::shared_ptr<CharacterMessagePortrait> character(const std::string& name) {
        return std::dynamic_pointer_cast<CharacterMessagePortrait>(TWGame::createMessagePortrait(name));
    }

    // One frame of the message manager: the text moves on, the portrait
    // follows it and is updated.
    void frame(CharacterMessagePortrait& portrait, int32_t dt) {
        sequencer.update(ms(dt));
        portrait.followText(sequencer);
        portrait.update(ms(dt));
    }

    Text::ProgressiveTextSequencer sequencer;
};

TEST_F(MessagePortraitTest, NamesMakeCharacterStaticOrNoPortraits) {
    addPathMap("portrait/face", {{"talkSprites", "face"}, {"blinkSprites", "face"}});
    std::shared_ptr<CharacterMessagePortrait> face = character("portrait/face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(2u, face->getSpriteCount(CharacterMessagePortrait::talk));
    EXPECT_EQ(2u, face->getSpriteCount(CharacterMessagePortrait::blink));

    // A name that is only a sprite shows that sprite, always.
    std::shared_ptr<TWGame::MessagePortrait> still = TWGame::createMessagePortrait("face/default");
    auto* stillSprite = dynamic_cast<TWGame::StaticMessagePortrait*>(still.get());
    ASSERT_NE(stillSprite, nullptr);
    EXPECT_EQ(sprite("face/default"), stillSprite->getSprite());
    still->update(ms(5000));
    EXPECT_EQ(sprite("face/default"), stillSprite->getSprite());
    EXPECT_DOUBLE_EQ(40.0, still->getWidth());
    EXPECT_DOUBLE_EQ(50.0, still->getHeight());

    EXPECT_EQ(nullptr, TWGame::createMessagePortrait("nobody"));
    EXPECT_EQ(nullptr, TWGame::createMessagePortrait(""));
}

TEST_F(MessagePortraitTest, SpriteListsComeFromAPathArrayASpriteOrTheSuffixes) {
    addSprite("one");
    addPathArray("frames", {"face/default", "missing", "face/mouthOpen"});
    addPathMap("portrait/list", {{"talkSprites", "frames"}, {"blinkSprites", "one"}});
    std::shared_ptr<CharacterMessagePortrait> list = character("portrait/list");
    ASSERT_NE(list, nullptr);
    // A listed name without a sprite keeps its place (its frame shows nothing).
    EXPECT_EQ(3u, list->getSpriteCount(CharacterMessagePortrait::talk));
    EXPECT_EQ(1u, list->getSpriteCount(CharacterMessagePortrait::blink));

    // Only the talk suffixes exist under "half": the blink list stays empty,
    // so the portrait shows nothing while it is not talking.
    addSprite("half/mouthHalfOpen");
    addSprite("half/mouthOpen");
    addPathMap("portrait/half", {{"talkSprites", "half"}});
    std::shared_ptr<CharacterMessagePortrait> half = character("portrait/half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(2u, half->getSpriteCount(CharacterMessagePortrait::talk));
    EXPECT_EQ(0u, half->getSpriteCount(CharacterMessagePortrait::blink));
    half->update(ms(10));
    EXPECT_EQ(CharacterMessagePortrait::blink, half->getCurrentAnimation());
    EXPECT_EQ(nullptr, half->getSprite());
    EXPECT_EQ(0.0, half->getWidth());
}

TEST_F(MessagePortraitTest, TalksWhileCharactersAppearAndBlinksOtherwise) {
    addPathMap("portrait/face", {{"talkSprites", "face"}, {"blinkSprites", "face"}});
    std::shared_ptr<CharacterMessagePortrait> face = character("portrait/face");
    ASSERT_NE(face, nullptr);
    // Before the first update nothing is chosen.
    EXPECT_EQ(nullptr, face->getSprite());

    // 21 characters, then a pause of 300 ms.
    sequencer.setText("Hello there my friend<p m300> and goodbye.");
    frame(*face, 0);  // nothing revealed yet
    EXPECT_EQ(CharacterMessagePortrait::blink, face->getCurrentAnimation());
    EXPECT_EQ(sprite("face/default"), face->getSprite());

    frame(*face, 20);
    EXPECT_TRUE(face->isTalking());
    EXPECT_EQ(sprite("face/mouthHalfOpen"), face->getSprite());
    frame(*face, 110);
    EXPECT_EQ(sprite("face/mouthOpen"), face->getSprite());

    // At the pause the face blinks; when the text goes on, talking starts
    // again from its first image.
    frame(*face, 100);
    EXPECT_TRUE(sequencer.isWaiting());
    EXPECT_EQ(CharacterMessagePortrait::blink, face->getCurrentAnimation());
    frame(*face, 290);
    EXPECT_FALSE(sequencer.isWaiting());
    EXPECT_EQ(CharacterMessagePortrait::talk, face->getCurrentAnimation());
    EXPECT_EQ(sprite("face/mouthHalfOpen"), face->getSprite());

    // Once the whole text is out the face stops talking.
    frame(*face, 10000);
    EXPECT_TRUE(sequencer.isComplete());
    EXPECT_EQ(CharacterMessagePortrait::blink, face->getCurrentAnimation());
}

TEST_F(MessagePortraitTest, TheTalkingFollowsTheTextSpeedAndItsOwnAnimations) {
    addSlideshow("talk/slow", 2000, 2);
    addPathMap("portrait/slow", {{"talkSprites", "face"}, {"talkAnim", "talk/slow"}});
    addPathMap("portrait/face", {{"talkSprites", "face"}});

    // At speed 2 the default talk (100 ms an image) shows its second image
    // after 60 ms of frames; the portrait's own slow talk does not.
    std::shared_ptr<CharacterMessagePortrait> face = character("portrait/face");
    std::shared_ptr<CharacterMessagePortrait> slow = character("portrait/slow");
    sequencer.setText("<speed 2>A long line of words to say");
    frame(*face, 10);
    EXPECT_DOUBLE_EQ(2.0, face->getSpeed());
    slow->followText(sequencer);
    slow->update(ms(10));
    frame(*face, 50);
    slow->followText(sequencer);
    slow->update(ms(50));
    EXPECT_EQ(sprite("face/mouthOpen"), face->getSprite());
    EXPECT_EQ(sprite("face/mouthHalfOpen"), slow->getSprite());
}

}  // namespace
