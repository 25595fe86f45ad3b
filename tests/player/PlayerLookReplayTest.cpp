// The look replay: what is recorded, how it plays back step by step, and its
// text record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "player/PlayerLookReplay.h"
#include "player/PlayerTestWorld.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerLookReplay;

namespace {

TEST(PlayerLookReplayTest, RecordsChangesOnlyAndPlaysThemBackAtTheirStepAndUpdate) {
    PlayerLookReplay recorded;
    recorded.record(0, Vector2());  // the offset it starts with
    recorded.record(0, Vector2(10, 5));
    recorded.record(1, Vector2(10, 5));
    recorded.advanceStep();
    recorded.record(0, Vector2(10, 5));
    recorded.record(1, Vector2(-3, 0.1));
    recorded.advanceStep();
    recorded.record(0, Vector2(-3, 0.1));
    ASSERT_EQ(2u, recorded.getEvents().size());
    EXPECT_EQ(0, recorded.getEvents().at(0).step);
    EXPECT_EQ(1, recorded.getEvents().at(1).step);
    EXPECT_EQ(1, recorded.getEvents().at(1).subIndex);

    std::stringstream text;
    recorded.write(text);
    PlayerLookReplay played;
    played.record(0, Vector2(99, 99));
    ASSERT_TRUE(played.read(text));
    EXPECT_EQ(Vector2(), played.getOffset());

    // Step 0: the event belongs to update 0.
    played.play(1);
    EXPECT_EQ(Vector2(), played.getOffset());
    played.play(0);
    EXPECT_EQ(Vector2(10, 5), played.getOffset());
    played.play(1);
    EXPECT_EQ(Vector2(10, 5), played.getOffset());
    // Step 1: update 0 keeps the offset, update 1 takes the next one, and it
    // stays for the rest of the run.
    played.advanceStep();
    played.play(0);
    EXPECT_EQ(Vector2(10, 5), played.getOffset());
    played.play(1);
    EXPECT_EQ(Vector2(-3, 0.1), played.getOffset());
    for (int i = 0; i < 5; ++i) {
        played.advanceStep();
        played.play(0);
        played.play(1);
    }
    EXPECT_EQ(Vector2(-3, 0.1), played.getOffset());
}

TEST(PlayerLookReplayTest, TheRecordReadsBackExactlyAndStopsAtAFault) {
    PlayerLookReplay recorded;
    const Vector2 awkward(1.0 / 3.0, -2.0e-7 + 0.1);
    recorded.record(1, awkward);
    for (int i = 0; i < 40; ++i) recorded.advanceStep();
    recorded.record(0, Vector2(1e300, -0.0));
    std::stringstream text;
    recorded.write(text);
    PlayerLookReplay copy;
    ASSERT_TRUE(copy.read(text));
    ASSERT_EQ(2u, copy.getEvents().size());
    EXPECT_EQ(awkward, copy.getEvents().at(0).offset);
    EXPECT_EQ(1, copy.getEvents().at(0).subIndex);
    EXPECT_EQ(40, copy.getEvents().at(1).step);
    EXPECT_EQ(1e300, copy.getEvents().at(1).offset.x());

    struct Case {
        const char* text;
        unsigned int events;
        bool readable;
    };
    for (const Case& c : {Case{"0\n", 0, true}, Case{"2\n(1,2) 0 0\n(3,4) 5\n", 1, false},
                          Case{"1\n(1,2) 0 70000\n", 0, false}, Case{"1\n(1,x) 0 0\n", 0, false},
                          Case{"4294967295\n(1,2) 0 1\n", 1, false}, Case{"", 0, false}}) {
        std::istringstream in(c.text);
        PlayerLookReplay replay;
        replay.record(0, Vector2(1, 1));
        EXPECT_EQ(c.readable, static_cast<bool>(replay.read(in))) << c.text;
        EXPECT_EQ(c.events, replay.getEvents().size()) << c.text;
    }
}

// In replay playback the control looks where the replay says, relative to
// the body, and turns the player by it.
TEST(PlayerLookReplayTest, ThePlaybackSteersTheControlsLookAndFacing) {
    PlayerWorld w;
    w.addWall(Project::Spatial::AlignedBox2D(Vector2(-3000, -64), Vector2(3000, 0)));
    w.spawnAt(Vector2(0, 31));
    PlayerLookReplay& replay = w.control()->getLookReplay();
    std::istringstream record("2\n(-200,10) 12 0\n(150,0) 15 1\n");
    ASSERT_TRUE(replay.read(record));
    w.control()->setControlMode(Project::TWPlayer::PlayerControl::ReplayPlayback);

    w.steps(12);  // the player settles on the floor
    EXPECT_TRUE(w.control()->isFacingRight());
    w.step();
    // Placed from the body where phase 0 found it; the physics step has
    // moved the settling body by a hair since.
    EXPECT_LT((w.position() + Vector2(-200, 10) - w.control()->getLookPosition()).length(), 0.1);
    EXPECT_FALSE(w.control()->isFacingRight());
    // The second event belongs to the camera's update of step 15.
    w.steps(2);
    w.control()->updateLookForCamera();
    EXPECT_EQ(w.position() + Vector2(150, 0), w.control()->getLookPosition());
    w.step();
    EXPECT_TRUE(w.control()->isFacingRight());
    EXPECT_EQ(16, replay.getStep());
}

}  // namespace
