// The real game on a machine without a sound card: OpenAL opens no device,
// the game starts all the same and a level with music, footsteps, a fuse, a
// torch and an explosion plays to its end by its recorded replay, every
// sound of it a call that does nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "foundation/audio/AudioOutput.h"
#include "foundation/audio/AudioSource.h"
#include "foundation/audio/GlobalAudioManager.h"
#include "game/play/GlobalGUIAudio.h"
#include "support/ReplayGLTest.h"

using namespace Project;

namespace {

class SilentPlayGLTest : public ReplayGLTest {
protected:
    SilentPlayGLTest() : ReplayGLTest("silent-play-gl-home") {}

    void SetUp() override {
        // OpenAL Soft reads this when the game first asks for a device (each
        // test runs in a process of its own): no driver it knows, no device.
        setenv("ALSOFT_DRIVERS", "none", 1);
        ReplayGLTest::SetUp();
    }
};

TEST_F(SilentPlayGLTest, ALevelFullOfSoundsPlaysToItsEndWithoutASoundDevice) {
    EXPECT_FALSE(Audio::hasAudioOutput());
    ASSERT_TRUE(Audio::GlobalAudioManager::getInstance());
    // A source made now has no OpenAL name and plays nothing.
    Audio::AudioSource source(0);
    EXPECT_EQ(0u, source.getSourceName());
    source.play();
    EXPECT_FALSE(source.isPlaying());
    TWGame::GlobalGUIAudio::getInstance()->playSound(TWGame::GlobalGUIAudio::buttonClickSound);

    EXPECT_GE(playReplay(replayPathOf("level/story/blast.fhm"), 36000), 0);
}

}  // namespace
