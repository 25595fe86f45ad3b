// Music streams through a queue of eight buffers refilled once a frame. The
// loopback device renders what was queued, so the tests hear exactly how
// long the stream played and whether it ever fell silent.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/OggStreamSource.h"
#include "foundation/setting/SettingTestFiles.h"

using namespace Project::Audio;

namespace {

const int rate = 8000;                 // the device's and the mono tone's rate
const int toneFrames = 2000;           // frames in toneMono8k.ogg
const int bufferFrames = 16384;        // 32768 bytes of 16-bit mono
const int frameChunk = 1024;           // frames rendered per "frame" of the game
const float audible = 0.01f;

// Exposes the single-buffer fill and refill for checks on one buffer, and
// notes the name of the last buffer handed back for refilling (OpenAL tells
// no buffer names of a streaming source).
class ProbeStream : public OggStreamSource {
public:
    ProbeStream() : OggStreamSource(MusicChannel) {}
    using OggStreamSource::fillBuffer;

    void refillBuffer(unsigned buffer) override {
        lastRefilled = buffer;
        OggStreamSource::refillBuffer(buffer);
    }

    unsigned lastRefilled = 0;
};

ALint sourceInt(const AudioSource& source, ALenum parameter) {
    ALint value = -1;
    alGetSourcei(source.getSourceName(), parameter, &value);
    return value;
}

ALint bufferInt(ALuint buffer, ALenum parameter) {
    ALint value = -1;
    alGetBufferi(buffer, parameter, &value);
    return value;
}

// What the rendered output shows of one played stream.
struct Heard {
    long first = -1;       // first audible frame
    long last = -1;        // last audible frame
    long longestGap = 0;   // longest run of quiet frames between the two

    void add(const std::vector<float>& samples, long offset) {
        for (size_t i = 0; i < samples.size() / 2; ++i) {
            const bool loud = std::fabs(samples[2 * i]) > audible ||
                              std::fabs(samples[2 * i + 1]) > audible;
            if (!loud) continue;
            const long frame = offset + static_cast<long>(i);
            if (first < 0) first = frame;
            if (last >= 0) longestGap = std::max(longestGap, frame - last - 1);
            last = frame;
        }
    }
    long length() const { return first < 0 ? 0 : last - first + 1; }
};

class OggStreamSourceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.isReady()); }

    static void setUpAsMusic(OggStreamSource& stream) {
        stream.setGain(1.0f);
        stream.setRelative(true);
        stream.setRolloffFactor(0.0f);
        stream.setLooping(true);
    }

    AudioTest::LoopbackSession session{rate};
    SettingTest::ScratchFolder folder;
    std::shared_ptr<const Sound> tone =
        AudioTest::makeSound("music/tone", AudioTest::fixture("toneMono8k.ogg"), true);
};

// Loops through refills frame after frame, then, once looping is turned off,
// plays to the end of the pass it is in and stops: the length heard is every
// byte decoded, to the frame.
TEST_F(OggStreamSourceTest, LoopsWithoutGapsAndEndsAfterItsLastPass) {
    OggStreamSource stream(MusicChannel);
    setUpAsMusic(stream);
    stream.setBuffer(tone);
    stream.play();
    ASSERT_TRUE(stream.isPlaying());
    EXPECT_EQ(sourceInt(stream, AL_BUFFERS_QUEUED), 8);

    Heard heard;
    long rendered = 0;
    long refills = 0;
    for (int frame = 0; frame < 400 && stream.isPlaying(); ++frame) {
        heard.add(session.render(frameChunk), rendered);
        rendered += frameChunk;
        if (stream.isLooping()) refills += sourceInt(stream, AL_BUFFERS_PROCESSED);
        stream.update();
        // Well past the first queue of eight buffers, looping stops.
        if (rendered == 200 * frameChunk) stream.setLooping(false);
    }
    EXPECT_FALSE(stream.isPlaying());
    EXPECT_EQ(sourceInt(stream, AL_BUFFERS_QUEUED), 0);
    stream.update();
    EXPECT_EQ(stream.getState(), AL_STOPPED);

    // Every buffer was decoded full while looping; the last pass then ran to
    // the end of the tone.
    ASSERT_GT(refills, 8);
    const long decoded = (8 + refills) * bufferFrames;
    const long expected = (decoded + toneFrames - 1) / toneFrames * toneFrames;
    EXPECT_NEAR(heard.length(), expected, 8);
    EXPECT_LT(heard.longestGap, 8);
}

TEST_F(OggStreamSourceTest, UpdateRestartsAStreamThatRanDry) {
    OggStreamSource stream(MusicChannel);
    setUpAsMusic(stream);
    stream.setBuffer(tone);
    stream.play();
    // A frame so late that the whole queue played out.
    session.render(8 * bufferFrames + frameChunk);
    ASSERT_EQ(stream.getState(), AL_STOPPED);

    stream.update();
    EXPECT_TRUE(stream.isPlaying());
    EXPECT_EQ(sourceInt(stream, AL_BUFFERS_QUEUED), 8);
    Heard heard;
    heard.add(session.render(frameChunk), 0);
    EXPECT_EQ(heard.length(), frameChunk);
}

TEST_F(OggStreamSourceTest, BuffersTakeTheFileFormat) {
    struct Case {
        const char* file;
        ALint channels;
        ALint frequency;
    };
    for (const Case& c : {Case{"toneMono8k.ogg", 1, 8000}, Case{"toneStereo11k.ogg", 2, 11025}}) {
        SCOPED_TRACE(c.file);
        ProbeStream stream;
        stream.setLooping(true);
        stream.setBuffer(AudioTest::makeSound("music", AudioTest::fixture(c.file), true));
        stream.play();
        // Long enough for the first buffer to play out in either format.
        session.render(bufferFrames + frameChunk);
        stream.update();
        const ALuint refilled = stream.lastRefilled;
        ASSERT_NE(refilled, 0u);
        EXPECT_EQ(bufferInt(refilled, AL_CHANNELS), c.channels);
        EXPECT_EQ(bufferInt(refilled, AL_BITS), 16);
        EXPECT_EQ(bufferInt(refilled, AL_FREQUENCY), c.frequency);
        EXPECT_EQ(bufferInt(refilled, AL_SIZE), 32768);
    }
}

TEST_F(OggStreamSourceTest, SameSoundKeepsItsPlaceAndAnotherSoundReopens) {
    ProbeStream stream;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);

    stream.setBuffer(tone);
    ASSERT_TRUE(stream.isOpen());
    ASSERT_TRUE(stream.fillBuffer(buffer));
    EXPECT_EQ(bufferInt(buffer, AL_SIZE), 2 * toneFrames);
    // At the end and not looping: nothing more, and the buffer keeps its data.
    EXPECT_FALSE(stream.fillBuffer(buffer));
    EXPECT_EQ(bufferInt(buffer, AL_SIZE), 2 * toneFrames);

    stream.setBuffer(tone);
    EXPECT_FALSE(stream.fillBuffer(buffer));

    // Another sound of the same file starts it again.
    auto again = AudioTest::makeSound("music/again", AudioTest::fixture("toneMono8k.ogg"), true);
    stream.setBuffer(again);
    EXPECT_EQ(stream.getSound(), again);
    EXPECT_TRUE(stream.fillBuffer(buffer));

    // Looping, a tone shorter than a buffer wraps within it to fill it.
    stream.setLooping(true);
    EXPECT_TRUE(stream.fillBuffer(buffer));
    EXPECT_EQ(bufferInt(buffer, AL_SIZE), 32768);

    // A buffer that is not one of the stream's is left alone.
    ALuint foreign = 0;
    alGenBuffers(1, &foreign);
    stream.refillBuffer(foreign);
    EXPECT_EQ(bufferInt(foreign, AL_SIZE), 0);
    EXPECT_EQ(sourceInt(stream, AL_BUFFERS_QUEUED), 0);

    // An empty reference drops the sound and leaves the stream open.
    stream.setBuffer(nullptr);
    EXPECT_EQ(stream.getSound(), nullptr);
    EXPECT_TRUE(stream.isOpen());

    alDeleteBuffers(1, &foreign);
    alDeleteBuffers(1, &buffer);
}

// None of these can fill the whole queue, so none starts; the looping ones
// must still end their fills (a stream with no audio, or damaged audio,
// would otherwise be read again and again).
TEST_F(OggStreamSourceTest, StreamsThatCannotFillTheQueueDoNotStart) {
    std::ifstream in(AudioTest::fixture("toneMono8k.ogg"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The tone's audio is all in the last Ogg page; garble that page's body
    // (its page header and the stream headers before it stay readable).
    const size_t lastPage = bytes.rfind("OggS");
    ASSERT_NE(lastPage, std::string::npos);
    const size_t body = lastPage + 27 + static_cast<unsigned char>(bytes[lastPage + 26]);
    ASSERT_LT(body, bytes.size());
    for (size_t i = body; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
    const std::string damaged = folder.write("damaged.ogg", bytes);
    const std::string notOgg = folder.write("notOgg.ogg", "this is no Ogg Vorbis stream");

    struct Case {
        std::string file;
        bool looping;
        bool opens;
    };
    const Case cases[] = {
        {AudioTest::fixture("toneMono8k.ogg"), false, true},  // shorter than the queue
        {AudioTest::fixture("noAudio.ogg"), true, true},      // loops over nothing
        {damaged, true, true},
        {notOgg, false, false},
        {folder.file("missing.ogg"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        OggStreamSource stream(MusicChannel);
        stream.setLooping(c.looping);
        auto sound = AudioTest::makeSound("music", c.file, true);
        stream.setBuffer(sound);
        EXPECT_EQ(stream.getSound(), sound);
        EXPECT_EQ(stream.isOpen(), c.opens);
        stream.play();
        stream.update();
        EXPECT_FALSE(stream.isPlaying());
        EXPECT_EQ(sourceInt(stream, AL_BUFFERS_QUEUED), 0);
    }
}

TEST_F(OggStreamSourceTest, DestroyingAPlayingStreamReleasesEverything) {
    auto stream = std::make_unique<ProbeStream>();
    setUpAsMusic(*stream);
    stream->setBuffer(tone);
    stream->play();
    session.render(bufferFrames + frameChunk);
    stream->update();
    ASSERT_TRUE(stream->isPlaying());
    const ALuint source = stream->getSourceName();
    const ALuint current = stream->lastRefilled;
    ASSERT_NE(current, 0u);
    ASSERT_TRUE(alIsBuffer(current));
    alGetError();

    stream.reset();
    // A buffer still queued could not have been deleted.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    EXPECT_FALSE(alIsSource(source));
    EXPECT_FALSE(alIsBuffer(current));
    EXPECT_EQ(tone.use_count(), 1);
}

}  // namespace
