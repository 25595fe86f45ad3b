// The story level "Relay" in the real game under a display: the mannequin
// that marches on the spot when the player comes near is drawn in wood, not
// in the player's own colours, so the two are told apart at a glance, and
// the lever's wire, dark until it is pulled, lights up to the lamp by the
// receptor. The frame by the mannequin is kept as a screenshot in the
// temporary folder.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "foundation/math/Vector2.h"
#include "object/Activator.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "signal/switch/Switch.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;
using Math::Vector2;

namespace {

// The mannequin stands at x 1376 on the floor (y 32); the lever is at
// (1632, 96), its wire runs up and along to the lamp at (1688, 176) and
// into the receptor beside it.
const Vector2 mannequin(1376, 62);
const Vector2 lamp(1688, 176);

// The player's hair and jacket as lit in this level: strongly orange, or
// strongly teal.
bool playersColour(const ScreenPixel& p) { return (p.r > p.g + 80 && p.g > p.b) || (p.g > p.r + 80 && p.b > p.r + 60); }

// Pixels of the player's colours in the box around a figure's middle.
int playersColoursAround(const GameScreenshot& shot, const Vector2& at) {
    int count = 0;
    for (double y = at.y() - 32; y <= at.y() + 34; y += 1.0) {
        for (double x = at.x() - 14; x <= at.x() + 14; x += 1.0) count += playersColour(shot.at(x, y));
    }
    return count;
}

class RelayLevelGLTest : public StoryLevelGLTest {
protected:
    RelayLevelGLTest() : StoryLevelGLTest("relay-gl-home", "level/story/relay.fhm") {}

};

TEST_F(RelayLevelGLTest, TheMannequinIsNotDrawnAsThePlayerAndTheLeverLightsItsWire) {
    frames(60);
    // Up to the mannequin, over the low step on the way.
    key(SDLK_RIGHT, true);
    for (int i = 0; i < 600 && playerPosition().x() < 1290.0; ++i) {
        key(SDLK_SPACE, playerPosition().x() > 1040.0 && playerPosition().x() < 1080.0);
        frames(1);
    }
    key(SDLK_SPACE, false);
    key(SDLK_RIGHT, false);
    frames(40);
    ASSERT_GT(playerPosition().x(), 1250.0);
    const GameScreenshot figures(*game, Vector2(1330, 120));
    figures.save((std::filesystem::temp_directory_path() / "relay-mannequin.bmp").string());
    // The player shows her colours; the mannequin, beside her, none of them.
    EXPECT_GT(playersColoursAround(figures, playerPosition()), 40);
    EXPECT_EQ(0, playersColoursAround(figures, mannequin));

    // To the lever: its wire's lamp is dark, and lit once it is pulled.
    runRightTo(1620.0, 300);
    frames(30);
    auto lever = std::dynamic_pointer_cast<TWObject::Switch>(
        TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl()->getActivationTarget());
    ASSERT_TRUE(lever);
    const long dark = GameScreenshot(*game, lamp).brightnessAbout(lamp, 6.0);
    key(SDLK_e, true);
    frames(1);
    key(SDLK_e, false);
    frames(10);
    ASSERT_TRUE(lever->isOn());
    const GameScreenshot lit(*game, lamp);
    EXPECT_GT(lit.brightnessAbout(lamp, 6.0), dark * 3 / 2);
    EXPECT_TRUE(isGreen(lit.at(lamp)));
}

}  // namespace
