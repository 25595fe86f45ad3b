// Game actions, the per-step input state, and replays recorded into text and
// played back.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "foundation/input/GameAction.h"
#include "foundation/input/GameInputState.h"
#include "foundation/input/InputStateReplay.h"
#include "foundation/math/RandomGenerator.h"

namespace {

using namespace Project;
using namespace Project::Input;

TEST(GameAction, IdsAndDisplayNames) {
    const struct {
        int action;
        const char* id;
        const char* name;
    } cases[] = {{0, "move_left", "Move Left"},         {2, "jump", "Jump"},
                 {4, "weapon_aim", "Aim Weapon"},       {6, "fire", "Primary Fire"},
                 {10, "adjust_shot_up", "Adjust Shot Increase"}, {13, "walk", "Walk"}};
    for (const auto& c : cases) {
        EXPECT_EQ(gameActionId(c.action), c.id);
        EXPECT_EQ(gameActionDisplayName(c.action), c.name);
        EXPECT_EQ(gameActionFromId(c.id), c.action);
    }
    for (int action = 0; action < gameActionCount; ++action) {
        EXPECT_EQ(gameActionFromId(gameActionId(action)), action);
    }
    EXPECT_EQ(gameActionFromId("Jump"), 14);
    EXPECT_EQ(gameActionFromId(""), 14);
    EXPECT_EQ(gameActionId(14), "");
    EXPECT_EQ(gameActionDisplayName(-1), "");
    EXPECT_EQ(gameAxisFromId("look_y"), 1);
    EXPECT_EQ(gameAxisFromId("look_z"), 2);
    EXPECT_EQ(gameAxisId(0), "look_x");
    EXPECT_EQ(gameAxisId(2), "");
}

TEST(GameInputState, SetDownKeepsWhatTheActionWasBefore) {
    GameInputState state;
    state.setDown(jumpAction, true);
    EXPECT_TRUE(state.isDown(jumpAction));
    EXPECT_TRUE(state.wasPressed(jumpAction));
    state.setDown(jumpAction, true);
    EXPECT_FALSE(state.wasPressed(jumpAction));
    state.setDown(walkAction, true);  // another action leaves jump's history alone
    EXPECT_FALSE(state.wasPressed(jumpAction));
    state.setDown(jumpAction, false);
    EXPECT_TRUE(state.wasReleased(jumpAction));
    state.setDown(jumpAction, false);
    EXPECT_FALSE(state.wasReleased(jumpAction));

    state.setAxis(lookYAxis, -0.5);
    EXPECT_EQ(state.getAxis(lookYAxis), -0.5);
    state.setDown(14, true);
    state.setAxis(2, 3.0);
    EXPECT_FALSE(state.isDown(14));
    EXPECT_EQ(state.getAxis(2), 0.0);
}

TEST(InputStateReplay, RecordsChangesOnlyAsEvents) {
    InputStateReplay replay;
    GameInputState live;
    replay.record(live);
    live.setDown(jumpAction, true);
    replay.record(live);
    live.setDown(jumpAction, false);
    replay.record(live);
    std::ostringstream out;
    replay.write(out);
    EXPECT_EQ(out.str(), "2\n4 1\n4 2\n\n0\n");

    // Two actions down in one step share an event; an axis gives one event
    // per change, also when it returns to its old value.
    replay.reset();
    live = GameInputState();
    live.setDown(moveLeftAction, true);
    live.setDown(fireAction, true);
    live.setAxis(lookXAxis, 0.1);
    replay.record(live);
    live.setAxis(lookXAxis, 0.0);
    live.setAxis(lookYAxis, -2.5);
    replay.record(live);
    std::ostringstream both;
    replay.write(both);
    EXPECT_EQ(both.str(), "1\n65 0\n\n3\n0 0.1 0\n0 0 1\n1 -2.5 1\n");
}

// Every action and both axes change in a scripted pattern for a few hundred
// steps; the text read back into a fresh replay plays every step back alike.
TEST(InputStateReplay, PlaysBackTheRecordedStatesStepForStep) {
    const int steps = 400;
    Math::RandomGenerator random(7);
    std::vector<GameInputState> recorded;
    InputStateReplay recorder;
    GameInputState live;
    for (int step = 0; step < steps; ++step) {
        for (int action = 0; action < gameActionCount; ++action) {
            // Each action flips on about one step in (action + 2).
            const bool flip = random.next() % (action + 2) == 0;
            live.setDown(action, live.isDown(action) != flip);
        }
        if (random.next() % 3 == 0) live.setAxis(lookXAxis, (random.next() - 16384) / 1234.567);
        if (random.next() % 5 == 0) live.setAxis(lookYAxis, random.next() / 32767.0);
        recorder.record(live);
        recorded.push_back(live);
    }
    // In a replay file the player's look record follows the input record.
    std::stringstream text;
    recorder.write(text);
    text << "\n1\nlook\n";

    InputStateReplay player;
    player.read(text);
    ASSERT_FALSE(text.fail());
    int lookCount = 0;
    text >> lookCount;
    EXPECT_EQ(lookCount, 1);
    for (int step = 0; step < steps; ++step) {
        player.playback();
        const GameInputState& played = player.getState();
        const GameInputState& expected = recorded[step];
        for (int action = 0; action < gameActionCount; ++action) {
            ASSERT_EQ(played.isDown(action), expected.isDown(action)) << "step " << step << " action " << action;
            ASSERT_EQ(played.wasPressed(action), expected.wasPressed(action)) << step;
            ASSERT_EQ(played.wasReleased(action), expected.wasReleased(action)) << step;
        }
        ASSERT_EQ(played.getAxis(lookXAxis), expected.getAxis(lookXAxis)) << step;
        ASSERT_EQ(played.getAxis(lookYAxis), expected.getAxis(lookYAxis)) << step;
    }

    // Past the end nothing changes any more.
    const GameInputState last = player.getState();
    player.playback();
    EXPECT_EQ(player.getState().getDownSet(), last.getDownSet());
    EXPECT_EQ(player.getState().getAxis(lookXAxis), last.getAxis(lookXAxis));
}

TEST(InputStateReplay, ReadsDamagedRecordsAsFarAsTheyGo) {
    const struct {
        const char* text;
        const char* kept;  // the record as written back after reading
        bool failed;
    } cases[] = {
        // Counts larger than the events present.
        {"5\n4 1\n4 2\n", "2\n4 1\n4 2\n\n0\n", true},
        {"1\n4 1\n\n9\n0 0.5 3\n", "1\n4 1\n\n1\n0 0.5 3\n", true},
        // A set keeps its low fourteen bits.
        {"1\n114691 0\n\n0\n", "1\n3 0\n\n0\n", false},
        // An axis that does not exist is refused, with what follows.
        {"0\n\n3\n1 0.5 0\n2 0.5 1\n0 0.5 2\n", "0\n\n1\n1 0.5 0\n", true},
        {"0\n\n1\n-1 0.5 0\n", "0\n\n0\n", true},
        // Counts that are not counts.
        {"-1\n4 1\n", "0\n\n0\n", true},
        {"99999999999\n", "0\n\n0\n", true},
        {"", "0\n\n0\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        InputStateReplay replay;
        replay.record(GameInputState());  // reading resets what was there
        std::istringstream in(c.text);
        replay.read(in);
        EXPECT_EQ(in.fail(), c.failed);
        std::ostringstream out;
        replay.write(out);
        EXPECT_EQ(out.str(), c.kept);
        for (int step = 0; step < 5; ++step) replay.playback();  // never out of bounds
    }
}

TEST(InputStateReplay, PlaybackAppliesAnalogEventsUpToTheCurrentStep) {
    std::istringstream in("1\n3 2\n\n2\n1 0.25 0\n1 -1 2\n");
    InputStateReplay replay;
    replay.read(in);
    replay.playback();
    EXPECT_EQ(replay.getState().getAxis(lookYAxis), 0.25);
    EXPECT_FALSE(replay.getState().isDown(moveLeftAction));
    replay.playback();
    replay.playback();
    EXPECT_EQ(replay.getState().getAxis(lookYAxis), -1.0);
    EXPECT_TRUE(replay.getState().wasPressed(moveLeftAction));
    EXPECT_TRUE(replay.getState().wasPressed(moveRightAction));
    EXPECT_EQ(replay.getStepCount(), 3);
}

}  // namespace
