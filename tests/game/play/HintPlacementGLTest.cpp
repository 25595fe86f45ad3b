// Tutorial hints in the real game under a display keep clear of the player
// and of the level around her: they stand in the black the view shows
// beyond the level, or at the top of the screen above her, on the story
// levels whose first hints showed over what the player had to see (the
// spring's shaft, the ferry and its plate, the hall's floor), also when
// the camera rises over the hall as the player climbs. Each frame is drawn
// with and without the hint, so that the difference is the hint alone; the
// frames are kept as screenshots in screenshots/hud/ under the folder the
// test started in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/play/GameDisplay.h"
#include "game/play/GlobalMessageManager.h"
#include "game/play/HudOverlay.h"
#include "gameworld/GameWorld.h"
#include "graphics/opengl/Camera2D.h"
#include "player/PlayerGameGLTest.h"
#include "support/GameScreenshot.h"

using namespace Project;

namespace {

class HintPlacementGLTest : public PlayerGameGLTest {
protected:
    HintPlacementGLTest()
        : PlayerGameGLTest("hint-placement-gl-home"),
          shotFolder((std::filesystem::current_path() / "screenshots" / "hud").string()) {}

    const std::string shotFolder;
};

TEST_F(HintPlacementGLTest, TheFirstHintOfALevelHidesNothingOfTheLevelAroundThePlayer) {
    const struct Case {
        const char* level;
        // How far the camera is raised over where it follows the player.
        double rise;
    } cases[] = {{"spring", 0.0}, {"ferry", 0.0}, {"lamplight", 0.0}, {"lamplight", 360.0}};
    for (const Case& c : cases) {
        const std::string name = std::string(c.level) + (c.rise > 0.0 ? "-camera-raised" : "");
        SCOPED_TRACE(name);
        ASSERT_TRUE(game->loadLevel(std::string("level/story/") + c.level + ".fhm"));
        game->start();
        TWGame::GlobalMessageManager& messages = *game->getMessageManager();
        for (int i = 0; i < 600 && (game->getHud().isLevelNameShowing(game->getWorld()->getTime()) ||
                                    messages.getTutorialText().empty());
             ++i) {
            frames(1);
        }
        const std::string hint = messages.getTutorialText();
        ASSERT_FALSE(hint.empty());
        const Math::Vector2 centre = game->getDisplay()->getCamera()->getCenter() + Math::Vector2(0.0, c.rise);
        const GameScreenshot with(*game, centre);
        std::filesystem::create_directories(shotFolder);
        with.save(shotFolder + "/hint-" + name + ".bmp");
        messages.setTutorialMessage("");
        const GameScreenshot without(*game, centre);
        messages.setTutorialMessage(hint);

        // Every point the hint is drawn over lies beyond the level, or
        // above the player's head (her position is her middle; she stands
        // some 60 units tall).
        const double headY = player()->getPosition().y() + 64.0;
        const Spatial::AlignedBox2D& level = game->getLevelBounds();
        const double halfWidth = game->getDisplay()->getCamera()->getViewWidth() / 2.0;
        const double halfHeight = game->getDisplay()->getCamera()->getViewHeight() / 2.0;
        long drawn = 0, overTheLevel = 0;
        for (double y = centre.y() - halfHeight; y < centre.y() + halfHeight; y += 2.0) {
            for (double x = centre.x() - halfWidth; x < centre.x() + halfWidth; x += 2.0) {
                const ScreenPixel a = with.at(x, y), b = without.at(x, y);
                if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
                ++drawn;
                const bool inLevel = level.containsPoint(Math::Vector2(x, y));
                overTheLevel += inLevel && y < headY;
            }
        }
        EXPECT_GT(drawn, 200);
        EXPECT_EQ(0, overTheLevel);
    }
}

}  // namespace
