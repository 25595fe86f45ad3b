// The story level "Beam" in the real game: the player steps back onto the
// plate behind the start, the emitter's beam runs through the filter and the
// redirector onto the detector, the energy gate before the exit goes out and
// the lamp over the exit comes on; the player then walks out of the plate's
// pit without a jump. The frames before and after are kept as screenshots in
// the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geometry/physics/PhysicsParent.h"
#include "object/laser/LaserDetector.h"
#include "object/laser/LaserRenderable.h"
#include "object/zone/EnergyGate.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;
using Math::Vector2;

namespace {

struct BeamState {
    bool detectorLit = false;
    bool gateOn = false;
    std::size_t segments = 0;
};

BeamState readState(const std::vector<Physics::PhysicsParent*>& parents) {
    BeamState state;
    for (Physics::PhysicsParent* parent : parents) {
        if (auto* detector = dynamic_cast<TWObject::LaserDetector*>(parent)) state.detectorLit = detector->isLit();
        if (auto* gate = dynamic_cast<TWObject::EnergyGate*>(parent)) state.gateOn = gate->isOn();
    }
    TWObject::LaserRenderable* beams = TWObject::LaserRenderable::getInstance();
    state.segments = beams ? beams->getEntries().size() : 0;
    return state;
}

std::string shotPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("beam-level-" + name + ".bmp")).string();
}

class BeamLevelGLTest : public StoryLevelGLTest {
protected:
    BeamLevelGLTest() : StoryLevelGLTest("beam-level-gl-home", "level/story/beam.fhm") {}

    // The camera would follow the player; the puzzle is watched from the
    // middle of the room.
    GameScreenshot wholeRoom() { return GameScreenshot(*game, Vector2(640, 384)); }
};

// The plate spans x 84 to 172, in a pit with sloped edges; the player
// starts at x 288.
TEST_F(BeamLevelGLTest, ThePlayerOnThePlateSendsTheBeamToTheDetectorAndTheGateGoesOut) {
    frames(30);
    const BeamState before = readState(bodyParents());
    const GameScreenshot first = wholeRoom();
    first.save(shotPath("before"));

    key(SDLK_LEFT, true);
    for (int i = 0; i < 200 && playerPosition().x() > 130.0; ++i) frames(1);
    key(SDLK_LEFT, false);
    frames(60);
    const Vector2 standing = playerPosition();
    const BeamState after = readState(bodyParents());
    const GameScreenshot second = wholeRoom();
    second.save(shotPath("after"));

    EXPECT_FALSE(before.detectorLit);
    EXPECT_TRUE(before.gateOn);
    EXPECT_EQ(0u, before.segments);
    ASSERT_GT(standing.x(), 84.0);
    ASSERT_LT(standing.x(), 172.0);
    EXPECT_TRUE(after.detectorLit);
    EXPECT_FALSE(after.gateOn);
    // Emitter to filter, filter to redirector, redirector to detector.
    EXPECT_EQ(3u, after.segments);

    // The pictures: the beam shows between the emitter and the filter (cyan)
    // and below the redirector (green); the gate's band is dimmer once off.
    const ScreenPixel cyan = second.at(Vector2(560, 400));
    const ScreenPixel green = second.at(Vector2(880, 300));
    EXPECT_GT(cyan.g + cyan.b, 2 * cyan.r + 120) << cyan.r << " " << cyan.g << " " << cyan.b;
    EXPECT_GT(green.g, green.r + 60) << green.r << " " << green.g << " " << green.b;
    EXPECT_GT(green.g, green.b + 30) << green.r << " " << green.g << " " << green.b;
    EXPECT_LT(first.at(Vector2(560, 400)).brightness() + 100, cyan.brightness());
    EXPECT_LT(second.brightnessAbout(Vector2(1088, 300), 6.0), first.brightnessAbout(Vector2(1088, 300), 6.0));
    // The lamp over the exit came on with the detector.
    EXPECT_GT(second.brightnessAbout(Vector2(1184, 320), 40.0), first.brightnessAbout(Vector2(1184, 320), 40.0) * 12 / 10);

    // The plate stays locked down; walking right, without a jump, takes the
    // player up the pit's sloped edge and back onto the floor.
    runRightTo(260.0, 200);
    EXPECT_GT(playerPosition().x(), 260.0);
    EXPECT_NEAR(62.0, playerPosition().y(), 3.0);
}

}  // namespace
