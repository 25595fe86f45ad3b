/*
 * Checks, for each channel number, its name, display name and volume setting key. Channels 0 to 2
 * have all three; 3 and -1 give empty names and a key that is only the prefix.
 */
#include <gtest/gtest.h>

#include "foundation/audio/AudioChannel.h"

using namespace Project::Audio;

namespace {

TEST(AudioChannel, NamesAndVolumeKeys) {
    struct Case {
        int channel;
        const char* name;
        const char* displayName;
        const char* settingKey;
    };
    const Case cases[] = {
        {0, "soundEffect", "Sound Effects", "audio.volume.soundEffect"},
        {1, "music", "Music", "audio.volume.music"},
        {2, "interface", "Interface", "audio.volume.interface"},
        {3, "", "", "audio.volume."},
        {-1, "", "", "audio.volume."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(audioChannelName(c.channel), c.name);
        EXPECT_EQ(audioChannelDisplayName(c.channel), c.displayName);
        EXPECT_EQ(audioVolumeSettingKey(c.channel), c.settingKey);
    }
}

}  // namespace
