// Every message of the story's levels and of the extra levels stays on
// screen long enough to be read at a calm pace by a player who stands
// still: at least 2 s plus 60 ms for every character it shows, a key's name
// counted as six. A tutorial hint stays for its "Duration" (0: until the
// next one replaces it); a transmission for its typing, pauses included,
// and then its "AdvanceDelay". Both are measured through the message
// manager as the game runs it, with the game's own settings.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/misc/TextHelpers.h"
#include "foundation/timing/Time.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/GlobalMessageManager.h"
#include "graphics/text/FormattedTextSequencer.h"
#include "graphics/text/TextStyle.h"
#include "graphics/texture/TextureRowSequence.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "signal/trigger/ProgressiveMessage.h"
#include "support/GameDataTest.h"

using namespace Project;
using TWGame::GlobalLevelManager;
using TWGame::GlobalMessageManager;

namespace {

const long keyNameCharacters = 6;
// A hint that nothing takes down in this long stays until it is replaced.
const long untilReplaced = -1;
const long longestWatch = 120000;
const int32_t frameMs = 17;

// The reading time the rule asks for a message of that many characters.
long readingTimeMs(long characters) { return 2000 + 60 * characters; }

// The tags that show the name of the key bound to an action, read as the
// layout reads a tag's name: its first non-blank character and the letters
// after it.
long keyNameTags(const std::string& text) {
    long count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
            continue;
        }
        if (text[at] != '<') continue;
        std::size_t start = at + 1;
        while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
        std::size_t end = start < text.size() ? start + 1 : start;
        while (end < text.size() && Misc::isLetterChar(text[end])) ++end;
        count += Text::FormattedTextSequencer::tagTypeOf(text.substr(start, end - start)) ==
                 Text::FormattedTextSequencer::inputNameTag;
    }
    return count;
}

struct LevelMessage {
    std::string level;
    std::uint32_t id = 0;
    bool tutorial = false;
    int channel = GlobalMessageManager::transmissionChannel;
    std::string text;
    // A hint's "Duration", a transmission's "AdvanceDelay".
    Timing::Time time;
};

// What reading a message asks of the player: the characters it shows and
// how long the message manager keeps it on screen (untilReplaced for a hint
// that stays).
struct Reading {
    long characters = 0;
    long shownMs = 0;
};

Reading measure(const LevelMessage& message) {
    Reading reading;
    // Without an input manager a key's name shows nothing; it is counted
    // here. Tags of no meaning to the layout (pauses, speed, portraits) show
    // nothing either.
    Text::FormattedTextSequencer layout{Text::TextStyle(), OpenGL::ColorPack()};
    Texture::TextureRowSequence rows;
    layout.layoutText(message.text, rows);
    reading.characters = layout.getCharacterCount() + keyNameCharacters * keyNameTags(message.text);

    GlobalMessageManager manager;
    if (message.tutorial) {
        manager.setTutorialMessage(message.text);
        manager.setTutorialMessageDuration(message.time);
    } else {
        TWGame::ProgressiveMessage queued(message.text);
        queued.displayTime = message.time;
        manager.queueMessage(message.channel, queued);
    }
    auto shown = [&]() {
        return message.tutorial ? !manager.getTutorialText().empty()
                                : manager.getFrontMessage(message.channel) != nullptr;
    };
    while (shown() && reading.shownMs < longestWatch) {
        manager.update(Timing::Time(frameMs));
        reading.shownMs += frameMs;
    }
    if (shown()) reading.shownMs = untilReplaced;
    return reading;
}

class MessageReadingTimeTest : public GameDataTest {
protected:
    MessageReadingTimeTest() : GameDataTest("message-reading") {}

    // The message triggers of the level file, as their triggers read them.
    std::vector<LevelMessage> messagesOf(const std::string& path) const {
        std::vector<LevelMessage> messages;
        Map::MapData data(std::make_shared<Map::MapProfile>(settings->get("map.mapProfileFile").getString()));
        std::ifstream in(path);
        data.read(in, "");
        for (auto objects = data.getObjects(); objects.hasNext();) {
            const std::shared_ptr<Map::MapObject> object = objects.next();
            const std::string& type = object->getObjectType()->getName();
            if (type != "TutorialMessageTrigger" && type != "ProgressiveMessageTrigger") continue;
            LevelMessage message;
            message.level = path;
            message.id = object->getId();
            message.tutorial = type == "TutorialMessageTrigger";
            TWMap::readMapObjectString(*object, "Message", message.text);
            if (message.tutorial) {
                TWMap::readMapObjectTime(*object, "Duration", message.time);
            } else {
                message.time = TWGame::ProgressiveMessage(std::string()).displayTime;
                TWMap::readMapObjectTime(*object, "AdvanceDelay", message.time);
                std::string kind;
                if (TWMap::readMapObjectString(*object, "MessageType", kind) && kind == "Dialog") {
                    message.channel = GlobalMessageManager::dialogChannel;
                }
            }
            messages.push_back(message);
        }
        return messages;
    }

    std::vector<std::string> shippedLevels() const {
        std::vector<std::string> paths;
        GlobalLevelManager levels;
        for (unsigned i = 0; i < levels.getStoryLevelCount(); ++i) paths.push_back(levels.getStoryLevel(i)->path);
        levels.scanLevelDirectory(GlobalLevelManager::extraSource);
        for (auto extras = levels.getCustomLevels(GlobalLevelManager::extraSource); extras.hasNext();) {
            paths.push_back(extras.next().path);
        }
        return paths;
    }
};

// The measure itself: what a player sees of a text and how long it stays.
TEST_F(MessageReadingTimeTest, AMessageIsMeasuredByWhatItShowsAndHowLongItStays) {
    const long msPerCharacter = settings->get("message.transmission.msPerCharacter").getInt();
    ASSERT_GT(msPerCharacter, 0);
    struct Case {
        bool tutorial;
        std::string text;
        int32_t timeMs;
        long characters;
        long shownAtLeastMs;
    };
    const std::vector<Case> cases = {
        // Two key names and the words around them.
        {true, "Walk with <inputDigital move_left> and <inputDigital move_right>.", 6000, 16 + 2 * 6, 6000},
        {true, "It stays.", 0, 9, untilReplaced},
        // Typed, paused, then held for its delay; the pause shows nothing.
        {false, "Lobby. <p m400>Up.", 1000, 10, 10 * msPerCharacter + 400 + 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelMessage message;
        message.tutorial = c.tutorial;
        message.text = c.text;
        message.time = Timing::Time(c.timeMs);
        const Reading reading = measure(message);
        EXPECT_EQ(c.characters, reading.characters);
        if (c.shownAtLeastMs == untilReplaced) {
            EXPECT_EQ(untilReplaced, reading.shownMs);
        } else {
            EXPECT_GE(reading.shownMs, c.shownAtLeastMs);
            EXPECT_LT(reading.shownMs, c.shownAtLeastMs + 3 * frameMs);
        }
    }
    // Slower typing after a speed tag keeps the same text longer.
    LevelMessage plain;
    plain.text = "Slowly.";
    plain.time = Timing::Time(500);
    LevelMessage slow = plain;
    slow.text = "<speed 0.5>Slowly.";
    EXPECT_EQ(measure(plain).characters, measure(slow).characters);
    EXPECT_GE(measure(slow).shownMs, measure(plain).shownMs + 5 * msPerCharacter);
}

TEST_F(MessageReadingTimeTest, EveryMessageOfTheShippedLevelsStaysLongEnoughToRead) {
    const std::vector<std::string> levels = shippedLevels();
    ASSERT_FALSE(levels.empty());
    std::size_t count = 0;
    for (const std::string& level : levels) {
        for (const LevelMessage& message : messagesOf(level)) {
            ++count;
            const Reading reading = measure(message);
            if (reading.shownMs == untilReplaced) continue;
            EXPECT_GE(reading.shownMs, readingTimeMs(reading.characters))
                << level << " object " << std::hex << message.id << std::dec << " (" << reading.characters
                << " characters): " << message.text;
        }
    }
    EXPECT_GT(count, 0u);
}

}  // namespace
