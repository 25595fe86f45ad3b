// The game's own message content as the game loads it: the fonts the message
// settings name, the player's talking portrait and the intercom's, the
// message screen's frame and tick, and the profile types of the triggers,
// screens, decorations and finish zones with the properties they read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/audio/Sound.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/animation/SlideshowAnimation.h"
#include "graphics/text/Font.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"
#include "signal/trigger/CharacterMessagePortrait.h"
#include "signal/trigger/MessagePortraitFactory.h"
#include "signal/trigger/StaticMessagePortrait.h"
#include "support/GameDataTest.h"

using namespace Project;

namespace {

// Runs against the game's own data through the GameDataTest base, which it passes its own name.
// The settings used below come from that base.
class MessageDataTest : public GameDataTest {
protected:
    MessageDataTest() : GameDataTest("message-data") {}
};

TEST_F(MessageDataTest, FontsPortraitsFrameAndTickAreThere) {
    // Each of the three default-font settings must name a font that findFont resolves. The failing
    // key is printed.
    for (const char* key :
         {"message.tutorial.defaultFont", "message.transmission.defaultFont", "message.screen.defaultFont"}) {
        EXPECT_NE(nullptr, Text::findFont(settings->get(key).getString())) << key;
    }

    // The factory chooses the portrait class from the data under the name. The cast yields null if
    // the player's portrait is another kind, and the ASSERT stops the test before that null is
    // used.
    std::shared_ptr<TWGame::CharacterMessagePortrait> player =
        std::dynamic_pointer_cast<TWGame::CharacterMessagePortrait>(TWGame::createMessagePortrait("portrait/player"));
    ASSERT_NE(nullptr, player);
    // The player portrait has two sprites for talking and two for blinking.
    EXPECT_EQ(2u, player->getSpriteCount(TWGame::CharacterMessagePortrait::talk));
    EXPECT_EQ(2u, player->getSpriteCount(TWGame::CharacterMessagePortrait::blink));
    // Both default animations must exist as slideshow animations and loop.
    for (const char* name : {"portrait/alex/defaultTalk", "portrait/alex/defaultBlink"}) {
        std::shared_ptr<const Animation::SlideshowAnimation> animation =
            Resource::findResourceAs<Animation::SlideshowAnimation>(Resource::slideshowAnimType, name);
        ASSERT_NE(nullptr, animation) << name;
        EXPECT_TRUE(animation->isLooping()) << name;
    }
    // A portrait starts blinking with its eyes open.
    player->update(Timing::Time(10));
    // The comparison is by pointer, so the portrait must show the very sprite resource registered
    // under that name.
    EXPECT_EQ(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "portrait/player/default"),
              player->getSprite());

    // The intercom portrait is built as the static kind, and the message screen's corner sprite
    // and tick sound must resolve.
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<TWGame::StaticMessagePortrait>(
                           TWGame::createMessagePortrait("portrait/intercom")));
    EXPECT_NE(nullptr,
              Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/display/messageScreen/corner"));
    EXPECT_NE(nullptr, Resource::findResourceAs<Audio::Sound>(Resource::soundType, "display/messageScreenTick"));
}

TEST_F(MessageDataTest, TheProfileDeclaresEveryTypeWithThePropertiesItsObjectReads) {
    // The profile is read from the file named by the map.mapProfileFile setting, as the game loads
    // it.
    Map::MapProfile profile(settings->get("map.mapProfileFile").getString());
    // Each pair is a type name and the properties its objects read. An empty list, as for
    // DirectedModeResetStateTrigger, checks only that the type exists.
    const std::vector<std::pair<const char*, std::vector<const char*>>> types = {
        {"TutorialMessageTrigger", {"Message", "Duration"}},
        {"ProgressiveMessageTrigger", {"Message", "Portrait", "AlignRight", "AdvanceDelay", "MessageType", "NextMessage"}},
        {"DirectedModeEnableTrigger", {"Enable"}},
        {"DirectedModeInputSetTrigger", {"Input", "SetValue"}},
        {"DirectedModeLookPosTrigger", {"Relative", "RelativeVector"}},
        {"DirectedModeResetStateTrigger", {}},
        {"LevelEndTrigger", {"FadeDuration"}},
        {"ForceViewHeightTrigger", {"Enable", "ViewHeight", "MouseLookFactor", "Instant"}},
        {"CustomPoseTrigger", {"Targets", "Pose", "TransitionDur"}},
        {"CustomSkelAnimPlayTrigger", {"Targets", "Animation", "TransitionDur", "TargetPlayer"}},
        {"MessageScreenSingle", {"Message", "TextSpeedFactor", "Progressive", "AlignMode"}},
        {"MessageScreenQueued",
         {"Messages", "AutoAdvance", "MessageIndexWrap", "TextSpeedFactor", "Progressive", "AlignMode"}},
        {"CustomAnimObject", {"Skeleton", "SpriteMap", "Pose", "Depth"}},
        {"LevelFinishZone", {"PlayerAction"}},
    };
    for (const auto& type : types) {
        // findType gives null for an undeclared type. The ASSERT ends the test there, before the
        // property loop could dereference it.
        std::shared_ptr<Map::ObjectType> found = profile.findType(type.first);
        ASSERT_NE(nullptr, found) << type.first;
        for (const char* property : type.second) {
            // A negative index means the property is not declared. Both the type and the property
            // are printed.
            EXPECT_GE(found->getPropertyIndex(property), 0) << type.first << " " << property;
        }
    }
}

}  // namespace
