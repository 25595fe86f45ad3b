// Sound files loaded through ALUT into OpenAL buffers: the buffer cache, the
// sounds made from a sound list, and what a missing or undecodable file does.
// Needs OpenAL (run with ALSOFT_DRIVERS=null where there is no sound card).
#include <gtest/gtest.h>

#include <AL/al.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/audio/AudioTestSupport.h"
#include "foundation/audio/FileBufferRef.h"
#include "foundation/audio/GlobalBufferManager.h"
#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/audio/SoundResourceMap.h"
#include "foundation/setting/SettingTestFiles.h"

using namespace Project;
using Audio::GlobalBufferManager;

namespace {

class SoundBufferTest : public ::testing::Test {
protected:
    // One device and ALUT for the suite, as the game has.
    static void SetUpTestSuite() { session = std::make_unique<AudioTest::OpenALSession>(); }
    static void TearDownTestSuite() { session.reset(); }

    void SetUp() override {
        ASSERT_TRUE(session->isReady());
        wav = AudioTest::writeToneWave(scratch.file("beep.wav"), 8000, 400);
        scratch.write("broken.wav", "RIFF but nothing a decoder could use");
        // A valid format chunk, then a data chunk claiming 4 GB of the 4
        // bytes that follow: ALUT would allocate what the header claims.
        scratch.write("lying.wav", std::string("RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0"
                                               "\x80\x3e\0\0\x02\0\x10\0data\xf0\xff\xff\xff\0\0\0\0",
                                               48));
    }

    static bool isOpenALBuffer(unsigned name) { return name != 0 && alIsBuffer(name) == AL_TRUE; }

    static std::unique_ptr<AudioTest::OpenALSession> session;
    SettingTest::ScratchFolder scratch;
    std::string wav;
};

std::unique_ptr<AudioTest::OpenALSession> SoundBufferTest::session;

TEST_F(SoundBufferTest, FileBufferHoldsTheDecodedFileOrNothing) {
    Audio::FileBufferRef loaded(wav);
    EXPECT_TRUE(loaded.isLoaded());
    EXPECT_TRUE(isOpenALBuffer(loaded.getBuffer()));
    EXPECT_EQ(loaded.getFileName(), wav);
    ALint size = 0;
    alGetBufferi(loaded.getBuffer(), AL_SIZE, &size);
    EXPECT_EQ(size, 800);

    for (const std::string& name : {scratch.file("missing.wav"), scratch.file("broken.wav"),
                                    scratch.file("lying.wav"), scratch.path.string(), std::string()}) {
        Audio::FileBufferRef failed(name);
        EXPECT_FALSE(failed.isLoaded()) << name;
        EXPECT_EQ(failed.getBuffer(), 0u) << name;
        EXPECT_EQ(failed.getFileName(), "") << name;
    }

    // Loading another file over a loaded one releases the first buffer.
    const unsigned first = loaded.getBuffer();
    EXPECT_FALSE(loaded.load(scratch.file("missing.wav")));
    EXPECT_FALSE(loaded.isLoaded());
    EXPECT_FALSE(isOpenALBuffer(first));
}

TEST_F(SoundBufferTest, CacheSharesOneBufferPerFileNameWhileHeld) {
    std::shared_ptr<GlobalBufferManager> manager = std::make_shared<GlobalBufferManager>();
    std::shared_ptr<const Audio::FileBufferRef> a = manager->getBuffer(wav);
    ASSERT_TRUE(a);
    EXPECT_EQ(manager->getBuffer(wav), a);

    // Another spelling of the same file is another entry.
    std::shared_ptr<const Audio::FileBufferRef> other = manager->getBuffer(scratch.path.string() + "//beep.wav");
    ASSERT_TRUE(other);
    EXPECT_NE(other, a);
    EXPECT_NE(other->getBuffer(), a->getBuffer());

    // Once every holder let go, the buffer is gone and the next request loads afresh.
    const unsigned name = a->getBuffer();
    std::weak_ptr<const Audio::FileBufferRef> released = a;
    a.reset();
    EXPECT_TRUE(released.expired());
    EXPECT_FALSE(isOpenALBuffer(name));
    std::shared_ptr<const Audio::FileBufferRef> again = manager->getBuffer(wav);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isLoaded());

    // A file that cannot be loaded is never handed out as a buffer, and is
    // tried again at the next request (it may have been fixed since).
    EXPECT_EQ(manager->getBuffer(scratch.file("missing.wav")), nullptr);
    EXPECT_EQ(manager->getBuffer(scratch.file("broken.wav")), nullptr);
    EXPECT_EQ(manager->getBuffer(""), nullptr);
    AudioTest::writeToneWave(scratch.file("missing.wav"), 8000, 10);
    EXPECT_TRUE(manager->getBuffer(scratch.file("missing.wav")));
}

TEST_F(SoundBufferTest, SoundListSharesBuffersAndLeavesFailedSoundsSilent) {
    std::shared_ptr<GlobalBufferManager> manager = std::make_shared<GlobalBufferManager>();
    GlobalBufferManager::setInstance(manager);
    const std::string listPath = scratch.write(
        "sounds.snd",
        "gui/buttonClick < file: {beep.wav} >\n"
        "gui/dialogTick < file: {beep.wav} >\n"
        "gui/missing < file: {missing.wav} >\n"
        "gui/broken < file: {broken.wav} >\n"
        "gui/noFile < >\n"
        "music/title < file: {beep.wav} streamingOnly: 1 >\n");

    Audio::SoundResourceMap map;
    ASSERT_TRUE(map.loadList(listPath, false));
    auto sound = [&map](const std::string& name) { return std::dynamic_pointer_cast<const Audio::Sound>(map.get(name)); };

    ASSERT_TRUE(sound("gui/buttonClick"));
    ASSERT_TRUE(sound("gui/buttonClick")->hasBuffer());
    EXPECT_EQ(sound("gui/buttonClick")->getProfile().getFile(), wav);
    EXPECT_EQ(sound("gui/buttonClick")->getBuffer(), sound("gui/dialogTick")->getBuffer());
    EXPECT_TRUE(isOpenALBuffer(sound("gui/buttonClick")->getBuffer()->getBuffer()));

    // Sounds whose files cannot be played are there, silent: no buffer.
    for (const char* name : {"gui/missing", "gui/broken", "gui/noFile", "music/title"}) {
        ASSERT_TRUE(sound(name)) << name;
        EXPECT_FALSE(sound(name)->hasBuffer()) << name;
        EXPECT_EQ(sound(name)->getBuffer(), nullptr) << name;
    }

    // A refused duplicate lets go of its buffer at once; an appended one
    // shares the cached buffer, and the revert keeps the original sound.
    std::shared_ptr<const Audio::Sound> original = sound("gui/buttonClick");
    std::istringstream duplicate("gui/buttonClick < file: {beep.wav} >");
    map.readList(duplicate, scratch.path.string(), false);
    EXPECT_EQ(sound("gui/buttonClick"), original);
    std::istringstream level("gui/buttonClick < file: {beep.wav} >");
    map.readList(level, scratch.path.string(), true);
    EXPECT_NE(sound("gui/buttonClick"), original);
    EXPECT_EQ(sound("gui/buttonClick")->getBuffer(), original->getBuffer());
    map.revertAppended();
    EXPECT_EQ(sound("gui/buttonClick"), original);

    GlobalBufferManager::setInstance(nullptr);
}

TEST_F(SoundBufferTest, SoundWithoutAManagerLoadsItsOwnBuffer) {
    ASSERT_FALSE(GlobalBufferManager::hasInstance());
    Audio::SoundProfile profile("own");
    profile.setFile(wav);
    Audio::Sound first(profile), second(profile);
    EXPECT_TRUE(first.loadBuffer());
    EXPECT_TRUE(second.loadBuffer());
    EXPECT_NE(first.getBuffer(), second.getBuffer());
    const std::shared_ptr<const Audio::BufferRef> held = first.getBuffer();
    EXPECT_TRUE(first.loadBuffer());
    EXPECT_EQ(first.getBuffer(), held);  // never replaced once held

    profile.setFile(scratch.file("missing.wav"));
    Audio::Sound silent(profile);
    EXPECT_FALSE(silent.loadBuffer());
    EXPECT_FALSE(silent.hasBuffer());
}

}  // namespace
