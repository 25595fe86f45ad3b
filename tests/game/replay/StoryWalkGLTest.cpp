// A story level is a puzzle only when its idea stands between the player
// and the exit: every story level has a walk (tests/data/replays/<level>.walk)
// that goes straight for the exit, moving and jumping but using nothing,
// and the level must not end while it plays. walkable.txt lists the levels
// the walk still finishes; the test holds them to that, so the list only
// gets shorter.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/ReplayFolder.h"
#include "support/ReplayGLTest.h"
#include "support/SolutionScript.h"

namespace {

class StoryWalkGLTest : public ReplayGLTest {
protected:
    StoryWalkGLTest() : ReplayGLTest("story-walk-gl-home") {}
};

TEST_F(StoryWalkGLTest, NoStoryLevelEndsForAWalkStraightToItsExit) {
    const std::vector<std::string> levels = storyLevelPaths();
    ASSERT_FALSE(levels.empty());
    const std::set<std::string> walkable = levelsWalkedThrough();
    expectStoryLevels(levels, walkable, "walkable.txt");
    for (const std::string& level : levels) {
        const std::string path = walkPathOf(level);
        if (!fileExists(path)) {
            ADD_FAILURE() << level << " has no walk: " << path << " is missing";
            continue;
        }
        SolutionScript walk;
        std::string error;
        if (!walk.load(path, error)) {
            ADD_FAILURE() << error;
            continue;
        }
        const int finishedBefore = finished->count;
        const std::string failure = refuseWalk(level, walk);
        const bool walkedThrough = finished->count > finishedBefore;
        if (walkable.count(level)) {
            EXPECT_TRUE(walkedThrough) << level << " refuses its walk now (" << failure << "): take it off walkable.txt";
        } else {
            EXPECT_EQ("", failure) << level << " (" << path << ")";
        }
    }
}

}  // namespace
