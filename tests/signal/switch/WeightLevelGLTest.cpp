// The story level of the plate in the real game: the player runs onto the
// plate with the arrow key and stands on it. Frames drawn before and after
// show the wall light and its wire lit, the plate sunk, both gravity cores
// lit and the energy gate before the exit out; both frames are kept as
// screenshots in the temporary folder. Walking on, the player leaves the
// sunk plate's pit without a jump, and the plate rises and shuts the gate.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geometry/physics/PhysicsParent.h"
#include "object/fixture/KeplerBodyFixture.h"
#include "object/zone/EnergyGate.h"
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
    bool gateOn = false;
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
            if (core->getPosition().x() < 760) {
                state.hangingLit = core->isActive();
                state.hangingCenter = core->getCenter();
            } else {
                state.otherLit = core->isActive();
                state.otherCenter = core->getCenter();
            }
        } else if (auto* gate = dynamic_cast<TWObject::EnergyGate*>(parent)) {
            state.gateOn = gate->isOn();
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

// The plate spans x 640 to 736, its light hangs at (848,192) and its wire
// turns at (848,64); the player starts at x 256 and runs right until it is
// over the plate's left half, then lets go and slides to a stop.
TEST_F(WeightLevelGLTest, ThePlayerOnThePlateLightsItsLightWireAndCoresOpensTheGateAndWalksOut) {
    const Vector2 led(848, 192);
    const Vector2 wireCorner(848, 64);
    frames(30);
    const LevelState before = readState(bodyParents());
    const GameScreenshot first(*game);
    first.save(shotPath("before"));

    runRightTo(664.0, 200);
    frames(90);
    const Vector2 standing = playerPosition();
    const LevelState after = readState(bodyParents());
    const GameScreenshot second(*game);
    second.save(shotPath("after"));

    ASSERT_TRUE(before.found);
    EXPECT_FALSE(before.plateOn);
    EXPECT_FALSE(before.hangingLit);
    EXPECT_FALSE(before.otherLit);
    EXPECT_TRUE(before.gateOn);
    EXPECT_FALSE(isGreen(first.at(led)));

    // The player stands on the plate, which sank its full travel; it does
    // not lock, and the gate is out while it is down.
    EXPECT_GT(standing.x(), 640.0);
    EXPECT_LT(standing.x(), 736.0);
    EXPECT_TRUE(after.plateOn);
    EXPECT_FALSE(after.plateLocked);
    EXPECT_NEAR(before.plateY - 10.0, after.plateY, 0.5);
    EXPECT_TRUE(after.hangingLit);
    EXPECT_TRUE(after.otherLit);
    EXPECT_FALSE(after.gateOn);
    EXPECT_NEAR(before.hangingCenter.y() - 10.0, after.hangingCenter.y(), 0.5);

    // The pictures: the light turned green, the wire's dots lit, and each
    // core is brighter once lit.
    EXPECT_TRUE(isGreen(second.at(led)));
    EXPECT_GT(second.brightnessAbout(wireCorner, 6.0), first.brightnessAbout(wireCorner, 6.0) * 11 / 10);
    EXPECT_GT(second.brightnessAbout(after.hangingCenter, 10.0),
              first.brightnessAbout(before.hangingCenter, 10.0) * 11 / 10);
    EXPECT_GT(second.brightnessAbout(after.otherCenter, 10.0),
              first.brightnessAbout(before.otherCenter, 10.0) * 11 / 10);

    // Walking on without a jump: up the pit's sloped edge onto the floor.
    // The plate rises behind the player and the gate comes on again.
    runRightTo(800.0, 120);
    frames(60);
    const LevelState left = readState(bodyParents());
    EXPECT_GT(playerPosition().x(), 780.0);
    EXPECT_NEAR(standing.y() + 10.0, playerPosition().y(), 1.0);
    EXPECT_FALSE(left.plateOn);
    EXPECT_NEAR(before.plateY, left.plateY, 0.5);
    EXPECT_TRUE(left.gateOn);
}

}  // namespace
