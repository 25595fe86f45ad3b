// The story and extra levels' exits in the real game: where a level's finish zone is,
// a player sees the exit door (a lit doorway under a green sign), so the way
// out is found by looking, not by walking into a bare wall. The levels are
// the ones the game itself lists (the story catalogue and the extra levels'
// folder), so a new level cannot be left out. Each level's frame at its door
// is kept as a screenshot in the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/math/Vector2.h"
#include "player/PlayerGameGLTest.h"
#include "support/GameScreenshot.h"
#include "support/ShippedLevels.h"

using namespace Project;
using Math::Vector2;

namespace {

// The lower-left and upper-right corners of the level file's first finish
// zone (an axis-aligned box, as the story levels give it), or, in a level
// that ends by a trigger, of the volume that starts its LevelEndTrigger.
bool finishZoneOf(const std::string& levelPath, Vector2& low, Vector2& high) {
    std::ifstream in(std::filesystem::path(PROJECT_DATA_DIR) / levelPath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    const std::string box = R"(< (?:numProps: \d+ )?shape: < point: \((-?\d+),(-?\d+)\) point: \((-?\d+),(-?\d+)\) shape: \{abox\} >)";
    static const std::regex zone(R"(type: \{LevelFinishZone\}\s*obj: \w+ )" + box);
    static const std::regex endTrigger(R"(type: \{LevelEndTrigger\}\s*obj: (\w+) )");
    std::smatch match;
    if (!std::regex_search(content, match, zone)) {
        std::smatch end;
        if (!std::regex_search(content, end, endTrigger)) return false;
        // The volume's receivers follow its shape, one "{receiver} ..." a line.
        const std::regex volume("obj: \\w+ " + box + R"(\s*>\s*(?:\{receiver\} \w+\s*)*\{receiver\} )" +
                                end[1].str() + "\\s");
        if (!std::regex_search(content, match, volume)) return false;
    }
    low = Vector2(std::stod(match[1]), std::stod(match[2]));
    high = Vector2(std::stod(match[3]), std::stod(match[4]));
    return true;
}

class ExitDoorGLTest : public PlayerGameGLTest {
protected:
    ExitDoorGLTest() : PlayerGameGLTest("exit-door-gl-home") {}
};

TEST_F(ExitDoorGLTest, EveryStoryAndExtraLevelDrawsTheExitDoorWhereItsFinishZoneIs) {
    std::vector<std::string> levels = storyLevelPaths();
    const std::vector<std::string> extras = extraLevelPaths();
    // Both lists as the game reads them: a list that came back empty would
    // pass the test without looking at a single door.
    ASSERT_FALSE(levels.empty());
    ASSERT_FALSE(extras.empty());
    levels.insert(levels.end(), extras.begin(), extras.end());
    for (const std::string& path : levels) {
        SCOPED_TRACE(path);
        const std::string name = std::filesystem::path(path).stem().string();
        Vector2 low;
        Vector2 high;
        ASSERT_TRUE(finishZoneOf(path, low, high));
        ASSERT_TRUE(game->loadLevel(path));
        game->start();
        // Past the level's fade-in and its title.
        frames(240);
        // The door stands on the zone's floor, centred on it: the doorway
        // is 120 high, the sign from 134 to 158 above the floor.
        const double centre = (low.x() + high.x()) / 2.0;
        const GameScreenshot shot(*game, Vector2(centre, low.y() + 80.0));
        shot.save((std::filesystem::temp_directory_path() / (std::string("exit-door-") + name + ".bmp")).string());
        // Some of the sign's letters show green (a dark level's light pales
        // them, so green need only lead clearly).
        bool signLit = false;
        for (double x = centre - 28.0; x <= centre + 28.0 && !signLit; x += 1.0) {
            for (double y = low.y() + 138.0; y <= low.y() + 154.0 && !signLit; y += 1.0) {
                const ScreenPixel letter = shot.at(x, y);
                signLit = letter.g > letter.r + 8 && letter.g > letter.b + 8 && letter.g > 60;
            }
        }
        EXPECT_TRUE(signLit);
        // The lit doorway: warm, and twice as bright as the wall beside the
        // door.
        const ScreenPixel doorway = shot.at(centre, low.y() + 40.0);
        // A gate or a lamp may stand just left of a door: the darker of two
        // points of the wall there.
        const ScreenPixel near = shot.at(centre - 80.0, low.y() + 40.0);
        const ScreenPixel far = shot.at(centre - 112.0, low.y() + 40.0);
        const ScreenPixel beside = near.brightness() < far.brightness() ? near : far;
        EXPECT_GT(doorway.r, doorway.b + 10) << doorway.r << " " << doorway.g << " " << doorway.b;
        EXPECT_GT(doorway.brightness(), 2 * beside.brightness()) << doorway.brightness() << " " << beside.brightness();
    }
}

}  // namespace
