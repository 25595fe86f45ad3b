// Channel volumes reach every source of their channel; positions and
// distances are sent to OpenAL in units of 1024 world units.
#include <gtest/gtest.h>

#include <memory>

#include "AudioTestSupport.h"
#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/AudioSource.h"
#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingTestFiles.h"

using namespace Project;
using namespace Project::Audio;

namespace {

// Starts at -1, a value no gain or distance in these tests takes, so a query that writes nothing
// cannot pass for a real value.
float alSourceFloat(const AudioSource& source, ALenum parameter) {
    ALfloat value = -1.0f;
    alGetSourcef(source.getSourceName(), parameter, &value);
    return value;
}

// Each test gets a fresh OpenAL session, scratch settings file and settings instance; the audio
// manager is made inside the test so it can be made late or dropped early.
class GlobalAudioManagerTest : public ::testing::Test {
protected:
    // The settings must be installed before makeManager, since the tests expect a new manager to
    // hold these volumes at once; music is left out on purpose.
    void SetUp() override {
        ASSERT_TRUE(session.isReady());
        settings = std::make_shared<Setting::SettingManager>(
            folder.write("config.ini", "audio.volume.soundEffect = 0.8\n"
                                       "audio.volume.interface = 1.0\n"));
        Setting::SettingManager::setInstance(settings);
    }

    // Registers the manager as the instance; sources made after this call pick up its channel
    // volumes, while sources made earlier were never registered with it.
    std::shared_ptr<GlobalAudioManager> makeManager() {
        auto manager = std::make_shared<GlobalAudioManager>();
        GlobalAudioManager::setInstance(manager);
        return manager;
    }

    // Declared first, so the OpenAL context is made before the other fields and closed after them.
    AudioTest::OpenALSession session;
    SettingTest::ScratchFolder folder;
    std::shared_ptr<Setting::SettingManager> settings;
};

TEST_F(GlobalAudioManagerTest, ReadsVolumesAndFacesTheListenerIntoTheScreen) {
    auto manager = makeManager();
    EXPECT_FLOAT_EQ(manager->getChannelVolume(SoundEffectChannel), 0.8f);
    // No music volume in the settings: the channel is silent.
    EXPECT_EQ(manager->getChannelVolume(MusicChannel), 0.0f);
    EXPECT_EQ(manager->getChannelVolume(InterfaceChannel), 1.0f);

    // The first three values are the "at" vector and the last three the "up" vector: facing (0, 0,
    // -1) with y up.
    ALfloat orientation[6] = {};
    alGetListenerfv(AL_ORIENTATION, orientation);
    const ALfloat expected[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(orientation[i], expected[i]) << i;

    AudioSource music(MusicChannel);
    music.setGain(1.0f);
    // The stored gain of 1.0 times the music volume of 0 gives 0 in OpenAL.
    EXPECT_EQ(alSourceFloat(music, AL_GAIN), 0.0f);
}

TEST_F(GlobalAudioManagerTest, GainsAreScaledByTheChannelVolume) {
    auto manager = makeManager();
    AudioSource effect(SoundEffectChannel);
    AudioSource other(InterfaceChannel);
    effect.setGain(0.5f);
    effect.setMaxGain(0.75f);
    effect.setMinGain(0.25f);
    other.setGain(0.5f);
    // Each value sent to OpenAL is scaled by 0.8: 0.5 gives 0.4, 0.75 gives 0.6 and 0.25 gives
    // 0.2, while the getters keep the unscaled values.
    EXPECT_FLOAT_EQ(alSourceFloat(effect, AL_GAIN), 0.4f);
    EXPECT_FLOAT_EQ(alSourceFloat(effect, AL_MAX_GAIN), 0.6f);
    EXPECT_FLOAT_EQ(alSourceFloat(effect, AL_MIN_GAIN), 0.2f);
    EXPECT_EQ(effect.getGain(), 0.5f);

    manager->setChannelVolume(SoundEffectChannel, 0.25f);
    // Rescaled from the stored values: 0.5 × 0.25 = 0.125 and 0.25 × 0.25 = 0.0625; the interface
    // source keeps 0.5 × 1.0.
    EXPECT_FLOAT_EQ(alSourceFloat(effect, AL_GAIN), 0.125f);
    EXPECT_FLOAT_EQ(alSourceFloat(effect, AL_MIN_GAIN), 0.0625f);
    EXPECT_EQ(effect.getGain(), 0.5f);
    EXPECT_EQ(effect.getMinGain(), 0.25f);
    EXPECT_FLOAT_EQ(alSourceFloat(other, AL_GAIN), 0.5f);
}

TEST_F(GlobalAudioManagerTest, NewSourcesStartAtOpenALDefaultsScaled) {
    auto manager = makeManager();
    AudioSource effect(SoundEffectChannel);
    EXPECT_EQ(effect.getGain(), 1.0f);
    EXPECT_EQ(effect.getMinGain(), 0.0f);
    EXPECT_EQ(effect.getMaxGain(), 1.0f);
    EXPECT_FLOAT_EQ(alSourceFloat(effect, AL_GAIN), 0.8f);
    // The source starts with a rolloff of 2.0, not OpenAL's default of 1.0.
    EXPECT_EQ(alSourceFloat(effect, AL_ROLLOFF_FACTOR), 2.0f);
    EXPECT_EQ(alSourceFloat(effect, AL_REFERENCE_DISTANCE), 1.0f);
    EXPECT_FALSE(effect.isLooping());
    EXPECT_EQ(effect.getState(), AL_INITIAL);
}

TEST_F(GlobalAudioManagerTest, SourcesWithoutAManagerKeepFullVolume) {
    AudioSource early(SoundEffectChannel);
    early.setGain(0.5f);
    // With no manager the channel volume is 1.0, so the gain reaches OpenAL unscaled.
    EXPECT_EQ(early.getChannelVolume(), 1.0f);
    EXPECT_EQ(alSourceFloat(early, AL_GAIN), 0.5f);

    auto manager = makeManager();
    EXPECT_FLOAT_EQ(early.getChannelVolume(), 0.8f);
    manager->setChannelVolume(SoundEffectChannel, 0.1f);
    // Never registered, so the change did not reach it.
    EXPECT_EQ(alSourceFloat(early, AL_GAIN), 0.5f);
}

TEST_F(GlobalAudioManagerTest, SourcesLeaveTheManagerAndMayOutliveIt) {
    auto manager = makeManager();
    auto gone = std::make_unique<AudioSource>(SoundEffectChannel);
    gone.reset();
    // A destroyed source must not be reached by a volume change.
    manager->setChannelVolume(SoundEffectChannel, 0.5f);

    // The survivor outlives the manager, falls back to a volume of 1.0, and must destroy cleanly
    // with no manager left.
    auto survivor = std::make_unique<AudioSource>(SoundEffectChannel);
    manager.reset();
    EXPECT_FALSE(GlobalAudioManager::hasInstance());
    EXPECT_EQ(survivor->getChannelVolume(), 1.0f);
    survivor.reset();
}

TEST_F(GlobalAudioManagerTest, StoringAVolumeUpdatesSourcesAndTheSetting) {
    auto manager = makeManager();
    AudioSource click(InterfaceChannel);
    click.setGain(0.5f);
    // Changes the volume in use, rescales registered sources (0.5 × 0.3 = 0.15) and writes the
    // setting.
    manager->storeChannelVolume(InterfaceChannel, 0.3f);
    EXPECT_FLOAT_EQ(alSourceFloat(click, AL_GAIN), 0.15f);
    EXPECT_FLOAT_EQ(manager->getChannelVolume(InterfaceChannel), 0.3f);
    EXPECT_FLOAT_EQ(manager->readChannelVolumeSetting(InterfaceChannel), 0.3f);
    EXPECT_FLOAT_EQ(settings->get("audio.volume.interface").getFloat(), 0.3f);

    // Reading the setting does not change the volume in use.
    settings->set("audio.volume.interface", Setting::SettingValue(0.9));
    EXPECT_FLOAT_EQ(manager->readChannelVolumeSetting(InterfaceChannel), 0.9f);
    EXPECT_FLOAT_EQ(manager->getChannelVolume(InterfaceChannel), 0.3f);
}

TEST_F(GlobalAudioManagerTest, PositionsAndDistancesAreInUnitsOf1024) {
    auto manager = makeManager();
    AudioSource source(SoundEffectChannel);
    // Divided by 1024: 2048 gives 2, -1024 gives -1, and z is 0; the reference distance of 512
    // gives 0.5.
    source.setPosition(Math::Vector2(2048.0, -1024.0));
    source.setReferenceDistance(512.0);
    ALfloat position[3] = {-1.0f, -1.0f, -1.0f};
    alGetSourcefv(source.getSourceName(), AL_POSITION, position);
    EXPECT_EQ(position[0], 2.0f);
    EXPECT_EQ(position[1], -1.0f);
    EXPECT_EQ(position[2], 0.0f);
    EXPECT_EQ(alSourceFloat(source, AL_REFERENCE_DISTANCE), 0.5f);

    // x and y are divided by 1024, giving -0.5 and 3.0, while the third argument goes to z
    // unscaled as 1.0.
    manager->setListenerPosition(Math::Vector2(-512.0, 3072.0), 1.0f);
    ALfloat listener[3] = {};
    alGetListenerfv(AL_POSITION, listener);
    EXPECT_EQ(listener[0], -0.5f);
    EXPECT_EQ(listener[1], 3.0f);
    EXPECT_EQ(listener[2], 1.0f);
}

}  // namespace
