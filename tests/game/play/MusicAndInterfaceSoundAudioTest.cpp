// Background music cross-fades and interface sounds, on OpenAL Soft's null
// output (ALSOFT_DRIVERS=null): sources really play, nothing is heard, and
// the fade is read back from the music source's gain frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/audio/AudioSource.h"
#include "foundation/audio/AudioTestSupport.h"
#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingTestFiles.h"
#include "foundation/timing/Time.h"
#include "game/play/GlobalBGMManager.h"
#include "game/play/GlobalGUIAudio.h"

using namespace Project;
using Project::TWGame::GlobalBGMManager;
using Project::TWGame::GlobalGUIAudio;

namespace {

// One 60 Hz frame, the step every update uses. A transition rate of 0.5 per second therefore moves
// the gain by 0.5/60 = 1/120 per frame, and a full fade takes 120 frames.
const Timing::Time frame(1.0 / 60.0);

// Before each test, the fixture opens an OpenAL session, writes a config into a scratch folder,
// and installs fresh setting and resource managers as the process-wide instances. Managers built
// inside a test read these.
class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing else can be checked without a ready audio session, so SetUp stops the test here.
        ASSERT_TRUE(session.isReady());
        // A rate of 0.5 gives two-second fades. A multi-source size of 1 gives the interface audio
        // a single source, which the last test needs in order to make it busy.
        settings = std::make_shared<Setting::SettingManager>(folder.write(
            "config.ini", "bgm.transitionRate = 0.5\nguiAudio.multiSourceSize = 1\n"));
        Setting::SettingManager::setInstance(settings);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
        // Both tracks are streaming-only. Track a is a test tone fixture and track b comes from
        // the game's data.
        addSound("music/a", AudioTest::fixture("toneMono8k.ogg"), true);
        addSound("music/b", std::string(PROJECT_DATA_DIR) + "/sound/music/clockworkLoop.ogg", true);
    }

    // Registers a sound profile for the file under the given name in the sound resource map.
    void addSound(const std::string& name, const std::string& file, bool streamingOnly) {
        auto profile = std::make_shared<Audio::SoundProfile>(name);
        profile->setFile(file);
        profile->setStreamingOnly(streamingOnly);
        resources->getResourceMap(Resource::soundType)->add(profile, false);
    }

    // Parses list text as path-array resources, in the form the random-music test writes.
    void addPathArrays(const std::string& list) {
        std::istringstream in(list);
        resources->getResourceMap(Resource::pathArrayType)->readList(in, "", false);
    }

    // Returns null when the name is missing or its resource is not a Sound.
    std::shared_ptr<const Audio::Sound> sound(const std::string& name) const {
        return std::dynamic_pointer_cast<const Audio::Sound>(resources->getResource(Resource::soundType, name));
    }

    // Runs frames until the bound track changes or the limit passes; the
    // gains seen on the way, one per frame.
    std::vector<float> runUntilSwitch(GlobalBGMManager& music, int limit) {
        std::vector<float> gains;
        const std::shared_ptr<const Audio::Sound> start = music.getMusicSource().getSound();
        // Stops on the first frame whose bound sound differs from the one at entry. The last gain
        // recorded is therefore taken after the switch. runFrames, by contrast, always runs its
        // full count.
        for (int i = 0; i < limit && music.getMusicSource().getSound() == start; ++i) {
            music.update(frame);
            gains.push_back(music.getMusicSource().getGain());
        }
        return gains;
    }

    std::vector<float> runFrames(GlobalBGMManager& music, int count) {
        std::vector<float> gains;
        for (int i = 0; i < count; ++i) {
            music.update(frame);
            gains.push_back(music.getMusicSource().getGain());
        }
        return gains;
    }

    AudioTest::OpenALSession session;
    SettingTest::ScratchFolder folder;
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
};

// Walks the expected gain from `from` by `step` each frame, clamped to 0–1, so a fade that reaches
// 1 or 0 must stay there. Starting at 0 with a step of 1/120, frame 119 is the first at full gain.
// ASSERT_NEAR stops at the first wrong frame and prints its index.
void expectSteadyFade(const std::vector<float>& gains, float from, float step) {
    float expected = from;
    for (size_t i = 0; i < gains.size(); ++i) {
        expected += step;
        if (expected < 0.0f) expected = 0.0f;
        if (expected > 1.0f) expected = 1.0f;
        ASSERT_NEAR(expected, gains[i], 1e-4f) << "frame " << i;
    }
}

TEST_F(MusicTest, CrossFadesOverTheTransitionRate) {
    GlobalBGMManager music;
    music.update(frame);  // nothing requested: silence at once
    EXPECT_EQ(0.0f, music.getMusicSource().getGain());

    music.playTrack("music/a");
    music.update(frame);
    EXPECT_EQ(sound("music/a"), music.getMusicSource().getSound());
    EXPECT_TRUE(music.getMusicSource().isPlaying());
    // 125 frames: 120 to reach full gain, then 5 held at 1. Frame 110 is 111/120, still below 1.
    std::vector<float> in = runFrames(music, 125);
    expectSteadyFade(in, 0.0f, 0.5f / 60.0f);
    EXPECT_LT(in[110], 1.0f);  // about two seconds to reach full gain
    EXPECT_EQ(1.0f, in.back());

    music.playTrack("music/b");
    // Fading from 1 by 1/120 takes 120 frames to reach 0, and the switch frame makes 121. The
    // tolerance of 2 covers float drift in the steps.
    std::vector<float> out = runUntilSwitch(music, 400);
    // About two seconds down to silence, then the switch at gain 0.
    EXPECT_NEAR(121.0, static_cast<double>(out.size()), 2.0);
    // The last gain is recorded after the switch, so it is dropped before checking the fade down.
    out.pop_back();
    expectSteadyFade(out, 1.0f, -0.5f / 60.0f);
    EXPECT_EQ(sound("music/b"), music.getMusicSource().getSound());
    EXPECT_TRUE(music.getMusicSource().isPlaying());
    EXPECT_EQ(0.0f, music.getMusicSource().getGain());
    // The new track rises from 0 at the same rate as the old one fell.
    expectSteadyFade(runFrames(music, 60), 0.0f, 0.5f / 60.0f);
}

TEST_F(MusicTest, NoneFadesOutAndUnbinds) {
    GlobalBGMManager music;
    music.playTrack("music/a");
    runFrames(music, 200);
    ASSERT_EQ(sound("music/a"), music.getMusicSource().getSound());
    // "none" clears the request at once, while the source keeps playing track a until its fade
    // reaches 0.
    music.playTrack("none");
    EXPECT_EQ(nullptr, music.getRequestedTrack());
    runUntilSwitch(music, 400);
    EXPECT_EQ(nullptr, music.getMusicSource().getSound());
    EXPECT_FALSE(music.getMusicSource().isPlaying());
    // With nothing bound, further frames leave the gain at 0.
    runFrames(music, 10);
    EXPECT_EQ(0.0f, music.getMusicSource().getGain());
}

TEST_F(MusicTest, RequestingThePlayingTrackAgainFadesBackWithoutASwitch) {
    GlobalBGMManager music;
    music.playTrack("music/b");
    // 260 frames is more than two full 120-frame fades, enough to settle at full gain.
    runFrames(music, 260);  // down from the start gain, then up again
    ASSERT_EQ(1.0f, music.getMusicSource().getGain());
    music.playTrack("music/a");
    runFrames(music, 30);
    const float lowered = music.getMusicSource().getGain();
    // 30 frames down from 1 at 1/120 per frame: 1 − 30/120 = 0.75.
    EXPECT_NEAR(0.75f, lowered, 1e-3f);
    music.playTrack("music/b");
    // Asking for b again before the fade ends keeps it bound and playing. The gain climbs back
    // from 0.75, reaching 1 after 30 of the 40 frames, where the clamp in expectSteadyFade holds
    // it.
    std::vector<float> gains = runFrames(music, 40);
    EXPECT_EQ(sound("music/b"), music.getMusicSource().getSound());
    EXPECT_TRUE(music.getMusicSource().isPlaying());
    expectSteadyFade(gains, lowered, 0.5f / 60.0f);
}

TEST_F(MusicTest, UnknownNamesPickFromTheRandomList) {
    GlobalBGMManager music;
    // An unknown name falls back to the random list. With no such list defined, nothing is
    // requested.
    music.playTrack("no/such/track");
    EXPECT_EQ(nullptr, music.getRequestedTrack());  // no random list at all

    addPathArrays("{sound/randomMusic} 0\n");
    // An empty name takes the same path, and a list with a count of 0 yields no track.
    music.playTrack("");
    EXPECT_EQ(nullptr, music.getRequestedTrack());  // an empty list picks nothing

    // A fresh resource manager drops the empty list, so music/b must be added again. The existing
    // `music` still resolves against the newly installed instance.
    resources = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resources);
    addSound("music/b", std::string(PROJECT_DATA_DIR) + "/sound/music/clockworkLoop.ogg", true);
    addPathArrays("{sound/randomMusic} 1 {music/b}\n");
    music.playTrack("no/such/track");
    // With a one-entry list, any unknown name resolves to that single track.
    EXPECT_EQ(sound("music/b"), music.getRequestedTrack());
}

TEST_F(MusicTest, InterfaceClicksUseTheFirstIdleSourceAndDropWhenAllAreBusy) {
    {
        // Built while no interface sounds are registered: playing one sets no source playing.
        GlobalGUIAudio missing;  // no interface sounds in the resources
        missing.playSound(0);
        EXPECT_FALSE(missing.getSourcePool().isAnyPlaying());
    }
    addSound("gui/buttonClick", std::string(PROJECT_DATA_DIR) + "/sound/gui/buttonClick.wav", false);
    addSound("gui/dialogTick", std::string(PROJECT_DATA_DIR) + "/sound/gui/dialogTick.wav", false);
    GlobalGUIAudio gui;
    ASSERT_EQ(1u, gui.getSourcePool().getSourceCount());
    // Both interface sounds are registered as not streaming-only and must have a loaded buffer.
    ASSERT_TRUE(gui.getSound(0) && gui.getSound(0)->hasBuffer());
    ASSERT_TRUE(gui.getSound(1) && gui.getSound(1)->hasBuffer());
    const Audio::AudioSource& source = gui.getSourcePool().getSource(0);
    // The single interface source is held at a minimum gain of 1.
    EXPECT_EQ(1.0f, source.getMinGain());
    gui.playSound(0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(gui.getSound(0), source.getSound());
    gui.playSound(1);  // the only source is busy: the tick is dropped
    EXPECT_EQ(gui.getSound(0), source.getSound());
    // An index past the two registered sounds leaves the busy source on the click as well.
    gui.playSound(5);
    EXPECT_EQ(gui.getSound(0), source.getSound());
}

}  // namespace
