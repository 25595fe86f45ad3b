// The story level "Circuit" in the real game under a display: its logic runs
// on its own, and its lights and wires change as it does; its switch passes
// on one part and then the other; a plate beside
// each light names the part of the circuit that drives it; its two hints do
// not cut each other short.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/Vector.h"
#include "game/play/GlobalMessageManager.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class CircuitLevelGLTest : public StoryLevelGLTest {
protected:
    CircuitLevelGLTest() : StoryLevelGLTest("circuit-gl-home", "level/story/circuit.fhm") {}
};

// The oscillator is on for steps 0-19, 60-79, ... and the delay repeats it
// 60 steps later; the NOT gate shows the delay inverted. At step 70 the
// oscillator's and the delay's green lights are lit and the NOT gate's red
// one dark; at step 100 the other way round; the wires change with them.
TEST_F(CircuitLevelGLTest, LightsAndWiresFollowTheRunningCircuit) {
    // The circuit is watched from the middle of the room.
    const Math::Vector2 room(640, 384);
    runToStep(70);
    const GameScreenshot lit(*game, room);
    runToStep(100);
    const GameScreenshot dark(*game, room);

    EXPECT_TRUE(isGreen(lit.at(240, 420)));
    EXPECT_TRUE(isGreen(lit.at(592, 420)));
    EXPECT_FALSE(isRed(lit.at(944, 300)));
    EXPECT_FALSE(isGreen(dark.at(240, 420)));
    EXPECT_FALSE(isGreen(dark.at(592, 420)));
    EXPECT_TRUE(isRed(dark.at(944, 300)));
    // The timer runs through both (a second from each rising edge).
    EXPECT_TRUE(isGreen(lit.at(592, 180)));
    EXPECT_TRUE(isGreen(dark.at(592, 180)));
    // Lights and dots together: far more than a few stray pixels.
    EXPECT_GT(lit.differingPixels(dark), 1000);
}

// The switch's light shows the oscillator or the NOT gate, which are never on
// together after the first second, and a slow oscillator steps it to the
// other every 240 steps (rising at 0, 240, ...). Steps 70 and 100 are in one
// stretch, 305 in the next: the oscillator is lit at 70 and 305 and dark at
// 100, so the switch's light agrees with it all through one stretch and with
// the NOT gate all through the other.
TEST_F(CircuitLevelGLTest, TheSwitchPassesOnTheOscillatorAndTheNotGateInTurn) {
    const Math::Vector2 room(640, 384);
    const Math::Vector2 oscillator(240, 420), notGate(944, 300), switchLight(1008, 520);
    struct Sample {
        int step;
        bool oscillatorLit, notLit, switchLit;
    };
    std::vector<Sample> samples;
    for (int step : {70, 100, 305}) {
        runToStep(step);
        const GameScreenshot shot(*game, room);
        samples.push_back({step, isGreen(shot.at(oscillator)), isRed(shot.at(notGate)), isGreen(shot.at(switchLight))});
    }
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.step);
        EXPECT_NE(sample.oscillatorLit, sample.notLit);
    }
    EXPECT_TRUE(samples[0].oscillatorLit && samples[2].oscillatorLit && !samples[1].oscillatorLit);
    const bool firstFollowsOscillator = samples[0].switchLit;
    EXPECT_EQ(firstFollowsOscillator ? samples[1].oscillatorLit : samples[1].notLit, samples[1].switchLit);
    EXPECT_EQ(firstFollowsOscillator ? samples[2].notLit : samples[2].oscillatorLit, samples[2].switchLit);
}

// The circuit's hint names its parts; the lights they drive look alike, so
// each has a plate beside it with the part's name, drawn on the wall.
TEST_F(CircuitLevelGLTest, EachLightHasAPlateNamingThePartThatDrivesIt) {
    const std::map<std::string, std::string> partNames = {{"SignalOscillator", "OSCILLATOR"},
                                                          {"SignalDelay", "DELAY"},
                                                          {"NOTGate", "NOT"},
                                                          {"SignalTimer", "TIMER"},
                                                          {"SignalBit", "BIT"},
                                                          {"SenderSwitch", "SWITCH"},
                                                          {"PlayerStatusSender", "ON THE FLOOR"}};
    Map::MapData data(std::make_shared<Map::MapProfile>(settings->get("map.mapProfileFile").getString()));
    std::ifstream in("level/story/circuit.fhm");
    data.read(in, "");
    // Each light's driver, by the light's id.
    std::map<std::uint32_t, std::string> driverOf;
    for (auto objects = data.getObjects(); objects.hasNext();) {
        const std::shared_ptr<Map::MapObject> object = objects.next();
        Container::Vector<Property::MapObjectLink> links;
        if (!TWMap::readMapObjectLinks(*object, "receiver", links)) continue;
        for (std::uint32_t i = 0; i < links.size(); ++i) {
            const Property::MapObjectLink& link = links.get(i);
            if (link.objectId >= 0) driverOf[static_cast<std::uint32_t>(link.objectId)] = object->getObjectType()->getName();
        }
    }
    frames(30);
    const GameScreenshot shot(*game, Math::Vector2(640, 384));
    int lights = 0;
    for (auto objects = data.getObjects(); objects.hasNext();) {
        const std::shared_ptr<Map::MapObject> light = objects.next();
        const std::string& type = light->getObjectType()->getName();
        if (type != "SignalLED" && type != "SignalLEDAlt") continue;
        ++lights;
        const std::string part = partNames.count(driverOf[light->getId()]) ? partNames.at(driverOf[light->getId()]) : "";
        SCOPED_TRACE(driverOf[light->getId()]);
        ASSERT_FALSE(part.empty());
        // The nearest plate, within three tiles of the light.
        std::shared_ptr<Map::MapObject> plate;
        double nearest = 96.0;
        for (auto screens = data.getObjects(); screens.hasNext();) {
            const std::shared_ptr<Map::MapObject> screen = screens.next();
            if (screen->getObjectType()->getName() != "MessageScreenSingle") continue;
            const double distance = (screen->getShape()->getCenter() - light->getPosition()).length();
            if (distance < nearest) {
                nearest = distance;
                plate = screen;
            }
        }
        ASSERT_TRUE(plate) << "no plate near the light at " << light->getPosition().x() << "," << light->getPosition().y();
        std::string text;
        TWMap::readMapObjectString(*plate, "Message", text);
        EXPECT_EQ(0u, text.find(part)) << text;
        // Its letters are drawn: light on the plate's dark face.
        const std::shared_ptr<const Spatial::SpatialObject2D> face = plate->getShape();
        int letters = 0;
        for (double y = face->getMinY(); y < face->getMaxY(); y += 1.0) {
            for (double x = face->getMinX(); x < face->getMaxX(); x += 1.0) letters += shot.at(x, y).brightness() > 450;
        }
        EXPECT_GT(letters, 20) << text;
    }
    EXPECT_EQ(7, lights);
}

// The first hint (at the start, 18 s) explains the wall; the button's hint
// (by the button at (288,80)) waits until the first has had its time, and
// once the button is pressed the first does not come back while the player
// runs for the gate.
TEST_F(CircuitLevelGLTest, TheHintsLetEachOtherBeRead) {
    const TWGame::GlobalMessageManager& messages = *TWGame::GlobalMessageManager::getInstance();
    auto hintSays = [&](const char* words) { return messages.getTutorialText().find(words) != std::string::npos; };
    frames(10);
    ASSERT_TRUE(hintSays("The clockwork on the wall")) << messages.getTutorialText();
    key(SDLK_LEFT, true);
    while (playerPosition().x() > 300.0 && game->getWorld()->getTime().getMilliseconds() < 5000) frames(1);
    key(SDLK_LEFT, false);
    frames(20);
    EXPECT_TRUE(hintSays("The clockwork on the wall")) << messages.getTutorialText();
    // Past the first hint's time, the button's.
    while (game->getWorld()->getTime().getMilliseconds() < 18500) frames(1);
    EXPECT_TRUE(hintSays("at the button")) << messages.getTutorialText();

    mouseOver(Math::Vector2(288, 80));
    frames(2);
    press(SDLK_e);
    runRightTo(700.0, 200);
    EXPECT_TRUE(hintSays("at the button")) << messages.getTutorialText();
}

}  // namespace
