// The hints of the platform gun's story levels in the real game under a
// display, played with keys and mouse buttons: each hint speaks of the gun
// only where the gun is. On "Gap" the hint to take the gun shows while it
// is on its stand and never again once the player holds it; taking it
// brings, wherever she stands, how to raise it and its rules (mid-air, the
// green haze, the aim line stopping at platforms). On "Toll" the hint about
// the stand beyond the gate shows when the gate has put the gun there, and
// not to a player who walks through without it; taking it back brings the
// rules, and a fall into the pit the way back up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/play/GlobalMessageManager.h"
#include "player/PlayerWeaponState.h"
#include "support/WeaponLevelGLTest.h"

using namespace Project;

namespace {

const char* const takeHint = "Take the platform gun";
const char* const raiseHint = "Raise the gun";
const char* const rulesHint = "green haze";
const char* const standHint = "gate took your gun";
const char* const pitHint = "back up by the step";

class PlatformGunHints : public WeaponLevelGLTest {
protected:
    PlatformGunHints(const std::string& home, const std::string& level)
        : WeaponLevelGLTest(home, level, "platformGunHints") {}

    std::string hint() const { return TWGame::GlobalMessageManager::getInstance()->getTutorialText(); }
    bool hintSays(const char* words) const { return hint().find(words) != std::string::npos; }
    bool holdsGun() const { return bool(player().getPlayerWeaponState()->getActiveWeapon()); }

    // Walks right to x, by a stand, and takes the gun from it; whether the
    // player then holds it.
    bool takeGunAt(double x) {
        walk(SDLK_RIGHT, x);
        activate();
        for (int i = 0; i < 200 && !holdsGun(); ++i) frames(1);
        frames(10);
        return holdsGun();
    }

    // The right button raises the gun (a press each raises and lowers).
    void toggleAim() {
        button(SDL_BUTTON_RIGHT, true);
        frames(1);
        button(SDL_BUTTON_RIGHT, false);
        frames(10);
    }
};

class GapHintsGLTest : public PlatformGunHints {
protected:
    GapHintsGLTest() : PlatformGunHints("gap-hints-gl-home", "level/story/gap.fhm") {}
};

// The stand is at (256,160), the hint to take the gun covers x 32 to 224.
TEST_F(GapHintsGLTest, TakingTheGunTellsHowToRaiseItAndItsRules) {
    frames(20);
    EXPECT_TRUE(hintSays(takeHint)) << hint();
    pointAt(Math::Vector2(600, 200));
    ASSERT_TRUE(takeGunAt(236.0));
    for (const char* words : {raiseHint, "mid-air", rulesHint, "your own platforms"}) {
        EXPECT_TRUE(hintSays(words)) << words << ": " << hint();
    }
    shoot("gap-rules");

    // Back where the hint to take it showed: it does not come again.
    walk(SDLK_LEFT, 120.0);
    ASSERT_LT(position().x(), 224.0);
    EXPECT_FALSE(hintSays(takeHint)) << hint();
    EXPECT_TRUE(hintSays(rulesHint)) << hint();
}

class TollHintsGLTest : public PlatformGunHints {
protected:
    TollHintsGLTest() : PlatformGunHints("toll-hints-gl-home", "level/story/toll.fhm") {}
};

// The gun's stand is at (176,160), the gate at x 288, the stand it fills
// at (416,160); the ledge ends at x 800, where the pit begins.
TEST_F(TollHintsGLTest, TheStandBeyondTheGateIsNamedOnlyOnceTheGunIsOnIt) {
    frames(20);
    pointAt(Math::Vector2(900, 200));
    ASSERT_TRUE(takeGunAt(156.0));
    EXPECT_FALSE(hintSays(takeHint)) << hint();

    // Through the gate: the gun goes to the stand beyond, and the hint says
    // so.
    walk(SDLK_RIGHT, 340.0);
    ASSERT_FALSE(holdsGun());
    EXPECT_TRUE(hintSays(standHint)) << hint();
    // Taken back: the rules at once, before any aim.
    ASSERT_TRUE(takeGunAt(396.0));
    EXPECT_TRUE(hintSays(raiseHint)) << hint();
    EXPECT_TRUE(hintSays(rulesHint)) << hint();

    // Down in the pit, the way back up.
    walk(SDLK_RIGHT, 1000.0);
    frames(60);
    ASSERT_LT(position().y(), 96.0);
    EXPECT_TRUE(hintSays(pitHint)) << hint();
}

TEST_F(TollHintsGLTest, APlayerWithoutTheGunHearsNothingOfIt) {
    frames(20);
    EXPECT_TRUE(hintSays(takeHint)) << hint();
    // Past the stand without taking the gun, through the gate, to the empty
    // stand and on to the gap: no hint but the first, if it still shows.
    walk(SDLK_RIGHT, 396.0);
    EXPECT_TRUE(hint().empty() || hintSays(takeHint)) << hint();
    walk(SDLK_RIGHT, 770.0);
    ASSERT_FALSE(holdsGun());
    EXPECT_TRUE(hint().empty() || hintSays(takeHint)) << hint();
}

}  // namespace
