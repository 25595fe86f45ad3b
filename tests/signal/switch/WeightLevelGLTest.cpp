// The story level of the plate in the real game: the player runs onto the
// plate with the arrow key and stands on it. Frames drawn before and after
// show the wall light and its wire lit, the plate sunk and both gravity
// cores lit; both frames are kept as screenshots in the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geometry/physics/PhysicsParent.h"
#include "object/fixture/KeplerBodyFixture.h"
#include "signal/switch/PressurePlate.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;
using Math::Vector2;

namespace {

// What the test reads of the level at one moment, through the world's bodies.
struct LevelState {
    bool found = false;
    bool plateOn = false;
    bool plateLocked = false;
    double plateY = 0;
    bool hangingLit = false;
    bool otherLit = false;
    Vector2 hangingCenter;
    Vector2 otherCenter;
};

LevelState readState(const std::vector<Physics::PhysicsParent*>& parents) {
    LevelState state;
    for (Physics::PhysicsParent* parent : parents) {
        if (auto* plate = dynamic_cast<TWObject::PressurePlate*>(parent)) {
            state.found = true;
            state.plateOn = plate->isSignalOn();
            state.plateLocked = plate->isLocked();
            state.plateY = plate->getPlatePosition().y();
        } else if (auto* core = dynamic_cast<TWObject::KeplerBodyFixture*>(parent)) {
            if (core->getPosition().x() < 600) {
                state.hangingLit = core->isActive();
                state.hangingCenter = core->getCenter();
            } else {
                state.otherLit = core->isActive();
                state.otherCenter = core->getCenter();
            }
        }
    }
    return state;
}

std::string shotPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("weight-level-" + name + ".bmp")).string();
}

class WeightLevelGLTest : public StoryLevelGLTest {
protected:
    WeightLevelGLTest() : StoryLevelGLTest("weight-level-gl-home", "level/story/weight.fhm") {}
};

// The plate spans x 512 to 608; the player starts at x 320 and runs right
// until it is over the plate's left half, then lets go and slides to a stop.
TEST_F(WeightLevelGLTest, ThePlayerStandingOnThePlateLightsTheWallLightItsWireAndBothCores) {
    const Vector2 led(720, 192);
    const Vector2 wireCorner(720, 64);
    frames(30);
    const LevelState before = readState(bodyParents());
    const GameScreenshot first(*game);
    first.save(shotPath("before"));

    runRightTo(525.0, 200);
    frames(90);
    const Vector2 standing = playerPosition();
    const LevelState after = readState(bodyParents());
    const GameScreenshot second(*game);
    second.save(shotPath("after"));

    ASSERT_TRUE(before.found);
    EXPECT_FALSE(before.plateOn);
    EXPECT_FALSE(before.hangingLit);
    EXPECT_FALSE(before.otherLit);
    EXPECT_FALSE(isGreen(first.at(led)));

    // The player stands on the plate, which sank its full travel and locked.
    EXPECT_GT(standing.x(), 512.0);
    EXPECT_LT(standing.x(), 608.0);
    EXPECT_TRUE(after.plateOn);
    EXPECT_TRUE(after.plateLocked);
    EXPECT_NEAR(before.plateY - 10.0, after.plateY, 0.5);
    EXPECT_TRUE(after.hangingLit);
    EXPECT_TRUE(after.otherLit);
    EXPECT_NEAR(before.hangingCenter.y() - 10.0, after.hangingCenter.y(), 0.5);

    // The pictures: the light turned green, the wire's dots lit, and each
    // core is brighter once lit.
    EXPECT_TRUE(isGreen(second.at(led)));
    EXPECT_GT(second.brightnessAbout(wireCorner, 6.0), first.brightnessAbout(wireCorner, 6.0) * 11 / 10);
    EXPECT_GT(second.brightnessAbout(after.hangingCenter, 10.0),
              first.brightnessAbout(before.hangingCenter, 10.0) * 11 / 10);
    EXPECT_GT(second.brightnessAbout(after.otherCenter, 10.0),
              first.brightnessAbout(before.otherCenter, 10.0) * 11 / 10);
}

}  // namespace
