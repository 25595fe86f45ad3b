/*
 * Tests the text form of a sound profile and the reading of sound lists into a SoundResourceMap. A
 * profile is written between angle brackets with only the fields that differ from their defaults.
 * A file name travels relative to the folder passed to write and read. Reading changes only the
 * fields the text names, and a bad value fails the stream.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/audio/SoundResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"

using namespace Project;
using Audio::SoundProfile;

namespace {

class SoundProfileTest : public ::testing::Test {
protected:
    // Writes the profile into a string; the directory argument is the folder the file name is
    // taken relative to.
    static std::string written(const SoundProfile& profile, const std::string& directory) {
        std::ostringstream out;
        profile.write(out, directory);
        return out.str();
    }
};

TEST_F(SoundProfileTest, WritesOnlyWhatDiffersFromTheDefaults) {
    struct Case {
        const char* file;
        bool streamingOnly;
        const char* text;
    };
    // An empty file and no streaming are the defaults, so the first case writes nothing but the
    // brackets.
    const Case cases[] = {
        {"", false, "< >"},
        {"sfx/a.wav", false, "< file: {sfx/a.wav} >"},
        {"", true, "< streamingOnly: 1 >"},
        {"music/title.ogg", true, "< file: {music/title.ogg} streamingOnly: 1 >"},
    };
    for (const Case& c : cases) {
        SoundProfile profile("sound");
        profile.setFile(c.file);
        profile.setStreamingOnly(c.streamingOnly);
        const std::string text = written(profile, "");
        EXPECT_EQ(text, c.text);

        // The file name travels relative to the folder of the text.
        profile.setFile(c.file[0] ? std::string("data/") + c.file : c.file);
        SoundProfile copy("copy");
        std::istringstream in(written(profile, "data"));
        copy.read(in, "data");
        EXPECT_FALSE(in.fail()) << text;
        EXPECT_EQ(copy.getFile(), profile.getFile()) << text;
        EXPECT_EQ(copy.isStreamingOnly(), c.streamingOnly) << text;
    }
}

TEST_F(SoundProfileTest, ReadingKeepsWhatTheTableLeavesOut) {
    SoundProfile profile("sound");
    profile.setFile("kept.wav");
    // The text names only streamingOnly, so the file set earlier survives the read.
    std::istringstream in("< streamingOnly: 1 >");
    profile.read(in, "dir");
    EXPECT_EQ(profile.getFile(), "kept.wav");
    EXPECT_TRUE(profile.isStreamingOnly());

    // A value that is not a number sets the failbit.
    std::istringstream bad("< streamingOnly: maybe >");
    profile.read(bad, "dir");
    EXPECT_TRUE(bad.fail());
}

// Nothing is set up before: sound lists are read the moment a resource
// manager exists, and no step of the game's start-up may stand between a
// profile and its table.
TEST_F(SoundProfileTest, ReadsAndWritesWithNothingSetUpFirst) {
    SoundProfile profile("sound");
    profile.setFile("a.wav");
    std::ostringstream out;
    EXPECT_FALSE(profile.write(out, "").fail());
    EXPECT_EQ(out.str(), "< file: {a.wav} >");
    std::istringstream in("< file: {b.wav} >");
    EXPECT_FALSE(profile.read(in, "").fail());
    EXPECT_EQ(profile.getFile(), "b.wav");
}

TEST_F(SoundProfileTest, SoundListOfStreamedSoundsLoadsWithoutBuffers) {
    Audio::SoundResourceMap map;
    EXPECT_EQ(map.getType(), Resource::soundType);
    // Each entry is a name followed by a profile, and braces let a name hold a space. The broken
    // entry fails to parse and the last has no file; neither is found afterwards, yet readList
    // still returns true.
    std::istringstream list(
        "music/title < file: {music/title.ogg} streamingOnly: 1 >\n"
        "{music/level one} <file: {music/one.ogg} streamingOnly: 1>\n"
        "music/broken < streamingOnly: nope >\n"
        "music/never < streamingOnly: 1 >\n");
    EXPECT_TRUE(map.readList(list, "data", false));

    std::shared_ptr<const Audio::Sound> title =
        std::dynamic_pointer_cast<const Audio::Sound>(map.get("music/title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getName(), "music/title");
    // The file in the list is relative to the folder passed to readList, so it comes back with
    // "data/" in front.
    EXPECT_EQ(title->getProfile().getFile(), "data/music/title.ogg");
    EXPECT_TRUE(title->getProfile().isStreamingOnly());
    // A streaming-only sound is loaded without a buffer, and getBuffer then returns null.
    EXPECT_FALSE(title->hasBuffer());
    EXPECT_EQ(title->getBuffer(), nullptr);
    EXPECT_TRUE(map.get("music/level one"));
    EXPECT_EQ(map.get("music/broken"), nullptr);
    EXPECT_EQ(map.get("music/never"), nullptr);
}

// add refuses a null resource and one that is not a sound profile, returning false and storing
// nothing under its name.
TEST_F(SoundProfileTest, SoundMapTakesOnlyProfiles) {
    Audio::SoundResourceMap map;
    EXPECT_FALSE(map.add(nullptr, false));
    EXPECT_FALSE(map.add(std::make_shared<Resource::ResourcePathArray>("not a profile"), false));
    EXPECT_EQ(map.get("not a profile"), nullptr);
}

}  // namespace
