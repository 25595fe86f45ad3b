// One-shot sounds play on the lowest idle source of a pool, at the gain that
// the channel volume gives; requests made while every source plays are
// dropped. The loopback device plays only what the test renders, so which
// source is still playing is exact.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AudioTestSupport.h"
#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/AudioSource.h"
#include "foundation/audio/AudioSourcePool.h"
#include "foundation/audio/BufferRef.h"
#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingTestFiles.h"

using namespace Project;
using namespace Project::Audio;

namespace {

// The sample rate in Hz for the loopback session and the tones, so rate samples make one second of
// sound.
const int rate = 8000;

// The largest absolute sample value, or 0 for no samples.
float peak(const std::vector<float>& samples) {
    float result = 0.0f;
    for (float s : samples) result = std::max(result, std::fabs(s));
    return result;
}

// Starts at -1 so that a query that writes nothing can be told apart from 0, which means no
// buffer.
ALint boundBuffer(const AudioSource& source) {
    ALint buffer = -1;
    alGetSourcei(source.getSourceName(), AL_BUFFER, &buffer);
    return buffer;
}

class AudioSourcePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing below can run without the loopback device and context.
        ASSERT_TRUE(session.isReady());
        settings = std::make_shared<Setting::SettingManager>(
            folder.write("config.ini", "audio.volume.soundEffect = 1.0\n"));
        Setting::SettingManager::setInstance(settings);
        manager = std::make_shared<GlobalAudioManager>();
        GlobalAudioManager::setInstance(manager);

        // The long tone lasts two seconds; the short and other tones last a tenth of a second. The
        // flag false, unlike the streaming music later on, gives each sound a buffer, which the
        // assertion checks.
        longSound = AudioTest::makeSound(
            "long", AudioTest::writeToneWave(folder.file("long.wav"), rate, 2 * rate), false);
        shortSound = AudioTest::makeSound(
            "short", AudioTest::writeToneWave(folder.file("short.wav"), rate, rate / 10), false);
        otherSound = AudioTest::makeSound(
            "other", AudioTest::writeToneWave(folder.file("other.wav"), rate, rate / 10), false);
        ASSERT_TRUE(longSound->hasBuffer() && shortSound->hasBuffer() && otherSound->hasBuffer());
    }

    AudioTest::LoopbackSession session{rate};
    SettingTest::ScratchFolder folder;
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<GlobalAudioManager> manager;
    std::shared_ptr<const Sound> longSound, shortSound, otherSound;
};

TEST_F(AudioSourcePoolTest, PlaysOnTheLowestIdleSourceAndDropsWhenAllAreBusy) {
    AudioSourcePool pool(3, SoundEffectChannel);
    ASSERT_EQ(pool.getSourceCount(), 3u);
    EXPECT_FALSE(pool.isAnyPlaying());

    AudioPlayParams params(Math::Vector2(1024.0, 2048.0));
    params.gain = 0.6f;
    params.referenceDistance = 2048.0;
    pool.play(longSound, params);
    pool.play(shortSound, AudioPlayParams());
    pool.play(longSound, AudioPlayParams());

    const AudioSource& first = pool.getSource(0);
    EXPECT_EQ(first.getSound(), longSound);
    EXPECT_EQ(boundBuffer(first), static_cast<ALint>(longSound->getBuffer()->getBuffer()));
    EXPECT_FLOAT_EQ(first.getGain(), 0.6f);
    ALfloat position[3] = {};
    alGetSourcefv(first.getSourceName(), AL_POSITION, position);
    // The position 1024, 2048 reads back as 1, 2, and the reference distance 2048 reads back as 2
    // below. World units reach the source divided by 1024.
    EXPECT_EQ(position[0], 1.0f);
    EXPECT_EQ(position[1], 2.0f);
    ALfloat reference = 0.0f;
    alGetSourcef(first.getSourceName(), AL_REFERENCE_DISTANCE, &reference);
    EXPECT_EQ(reference, 2.0f);
    EXPECT_EQ(pool.getSource(1).getSound(), shortSound);
    EXPECT_EQ(pool.getSource(2).getSound(), longSound);
    // Each request took the lowest idle source, so all three sources play at once.
    for (unsigned i = 0; i < 3; ++i) EXPECT_TRUE(pool.getSource(i).isPlaying()) << i;

    // Every source busy: the request is dropped and nothing is cut off.
    pool.play(otherSound, AudioPlayParams());
    for (unsigned i = 0; i < 3; ++i) EXPECT_NE(pool.getSource(i).getSound(), otherSound) << i;

    // The short sound ends first; its source is the lowest idle one.
    session.render(rate / 5);
    EXPECT_TRUE(pool.getSource(0).isPlaying());
    EXPECT_FALSE(pool.getSource(1).isPlaying());
    pool.play(otherSound, AudioPlayParams());
    EXPECT_EQ(pool.getSource(1).getSound(), otherSound);
    EXPECT_TRUE(pool.getSource(1).isPlaying());
    EXPECT_TRUE(pool.isAnyPlaying());

    // Three seconds of rendering outlast the two-second tones on the other sources.
    session.render(3 * rate);
    EXPECT_FALSE(pool.isAnyPlaying());
}

TEST_F(AudioSourcePoolTest, TheChannelVolumeScalesWhatIsHeard) {
    AudioSourcePool pool(1, SoundEffectChannel);
    // A listener-relative source keeps the heard level tied to the gain rather than to the
    // source's position.
    pool.getSource(0).setRelative(true);
    pool.play(longSound, AudioPlayParams());
    const float full = peak(session.render(rate / 4));
    ASSERT_GT(full, 0.05f);

    pool.getSource(0).stop();
    manager->setChannelVolume(SoundEffectChannel, 0.25f);
    pool.play(longSound, AudioPlayParams());
    // A volume of 0.25 must scale the peak to a quarter of full, within 1% of full.
    EXPECT_NEAR(peak(session.render(rate / 4)), 0.25f * full, 0.01f * full);

    pool.getSource(0).stop();
    manager->setChannelVolume(SoundEffectChannel, 0.0f);
    pool.play(longSound, AudioPlayParams());
    EXPECT_EQ(peak(session.render(rate / 4)), 0.0f);
}

TEST_F(AudioSourcePoolTest, ZeroCountGivesOneSourceAndNothingPlaysWithoutABuffer) {
    // A count of 0 still creates one source.
    AudioSourcePool pool(0, SoundEffectChannel);
    ASSERT_EQ(pool.getSourceCount(), 1u);
    EXPECT_FALSE(pool.getSource(0).isLooping());

    // A null sound leaves the source in its initial state, with no sound recorded.
    pool.play(nullptr, AudioPlayParams());
    EXPECT_EQ(pool.getSource(0).getState(), AL_INITIAL);
    EXPECT_EQ(pool.getSource(0).getSound(), nullptr);

    // A streaming-only sound has no buffer: the source binds none.
    auto music = AudioTest::makeSound("music", AudioTest::fixture("toneMono8k.ogg"), true);
    // Playing the long tone first leaves a buffer bound. The music must then unbind it to 0 rather
    // than keep the long tone's buffer, and must play silence.
    pool.play(longSound, AudioPlayParams());
    pool.getSource(0).stop();
    pool.play(music, AudioPlayParams());
    EXPECT_EQ(pool.getSource(0).getSound(), music);
    EXPECT_EQ(boundBuffer(pool.getSource(0)), 0);
    EXPECT_EQ(peak(session.render(rate / 4)), 0.0f);
}

}  // namespace
