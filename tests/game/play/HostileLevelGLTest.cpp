// Custom levels written as a hostile author would (support/HostileLevelText.h
// makes them from a few lines of code), loaded into the real game loop with
// every object factory: each ends in a clear refusal on stderr or a playable
// level whose frames finish with bounded memory.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/resource.h>

#include <box2d/b2_world.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "effect/BGLightRenderer.h"
#include "game/play/GlobalMessageManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsWorld.h"
#include "level/map/LevelLimits.h"
#include "object/explosion/Explosion.h"
#include "support/GameGLTest.h"
#include "support/HostileLevelText.h"

using namespace Project;
using namespace HostileLevelText;

namespace {

long peakMegabytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

class HostileLevelGLTest : public GameGLTest {
protected:
    HostileLevelGLTest() : GameGLTest("hostile-gl") {}

    std::string write(const std::string& name, const std::string& text) {
        const std::string path = home + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Loads the level, capturing what it tells stderr.
    bool load(const std::string& path, std::string& told) {
        ::testing::internal::CaptureStderr();
        const bool loaded = game->loadLevel(path);
        told = ::testing::internal::GetCapturedStderr();
        if (loaded) game->start();
        return loaded;
    }

    // Frames as the main loop runs them, drawn and shown too: a frame never
    // shown lets the GL queue frame after frame behind it.
    void play(int count) {
        for (int i = 0; i < count; ++i) {
            game->update(Timing::Time(17));
            game->render();
            SDL_GL_SwapBuffers();
        }
    }

    int bodies() const { return game->getWorld()->getPhysicsWorld().getB2World()->GetBodyCount(); }
    int contacts() const { return game->getWorld()->getPhysicsWorld().getB2World()->GetContactCount(); }
};

TEST_F(HostileLevelGLTest, PiledWallsAreCutAtTheStackLimitAndCostNoPairs) {
    // 40 places of 400 walls: each place keeps the most a place may stack.
    const std::string path = write("piles.fhm", stackedWalls(40, 400));
    std::string told;
    // The 129th wall of the first place (ids from 0x100) is the first one refused.
    ASSERT_TRUE(load(path, told));
    EXPECT_NE(std::string::npos, told.find(path + ": obj: 180: overlaps " + std::to_string(Map::LevelLimits::maxStack) +
                                           " objects of its kind already built: not built (" +
                                           std::to_string(40 * (400 - Map::LevelLimits::maxStack)) + " objects in all)"))
        << told;
    play(30);
    // Walls never touch walls: no contact is kept between them.
    EXPECT_LT(contacts(), 50);
    EXPECT_LT(peakMegabytes(), 1024);
}

TEST_F(HostileLevelGLTest, TheFileSizeLimitRefusesBeforeReading) {
    std::string text = room(1024, 768);
    text.resize(static_cast<std::size_t>(Map::LevelLimits::maxFileBytes) + 1, '\n');
    const std::string path = write("huge.fhm", text);
    std::string told;
    EXPECT_FALSE(load(path, told));
    EXPECT_EQ(path + ": " + std::to_string(Map::LevelLimits::maxFileBytes + 1) + " bytes, more than a level may hold (" +
                  std::to_string(Map::LevelLimits::maxFileBytes) + ")\n",
              told);
}

TEST_F(HostileLevelGLTest, ACrateFarBeyondTheLevelIsRefusedAndTheRestPlays) {
    for (const char* x : {"1e41", "2e40", "-3e38", "1e7"}) {
        SCOPED_TRACE(x);
        const std::string path = write("far.fhm", crateAt(x));
        std::string told;
        ASSERT_TRUE(load(path, told));
        EXPECT_NE(std::string::npos, told.find(path + ": obj: 100: ")) << told;
        EXPECT_NE(std::string::npos, told.find("not built (1 object in all)")) << told;
        play(10);
    }
    // Within the room's grown bounds it is built and falls.
    const std::string path = write("near.fhm", crateAt("500"));
    std::string told;
    ASSERT_TRUE(load(path, told));
    EXPECT_EQ(std::string::npos, told.find("obj: 100")) << told;
    const int withCrate = bodies();
    play(10);
    EXPECT_EQ(withCrate, bodies());
}

TEST_F(HostileLevelGLTest, PackedBombsGoOffAFewDozenAStepWithBoundedMemory) {
    const std::string path = write("bombs.fhm", packedBombs(400, 200));
    std::string told;
    ASSERT_TRUE(load(path, told)) << told;
    const int atStart = bodies();
    // The torch lights the fuse bombs, their blasts strike the impact bombs:
    // within two and a half fuses of play most of the pile has gone off.
    play(700);
    EXPECT_LT(bodies(), atStart - 420);
    const TWObject::ExplosionRayBudget& budget = TWObject::Explosion::rayBudget(*game->getWorld());
    EXPECT_EQ(TWObject::Explosion::maxRaysPerStep(), budget.getMostInOneStep());
    EXPECT_EQ(0u, budget.getWaiting());
    EXPECT_LT(peakMegabytes(), 1024);
}

TEST_F(HostileLevelGLTest, OfThousandsOfLightsInViewOnlyAPassWorthAreDrawn) {
    const std::string path = write("lights.fhm", lightsOverWalls(3000, 200));
    std::string told;
    ASSERT_TRUE(load(path, told)) << told;
    play(10);
    EXPECT_EQ(TWRender::BGLightRenderer::maxLightsPerFrame(), game->getBGLightRenderer().getDrawnLightCount());
    EXPECT_LT(peakMegabytes(), 1024);
}

TEST_F(HostileLevelGLTest, SendersWiredBackToThemselvesAreClearedCleanly) {
    // Each level is built, played, and cleared by building the next one or
    // itself again: a sender that reported to its own half-destroyed input
    // stops the sanitizer build here.
    for (const char* kind : {"lever", "leverLoop", "switchHoldable", "plate", "volume", "bit", "orGate"}) {
        SCOPED_TRACE(kind);
        const std::string path = write(std::string(kind) + ".fhm", selfWiredLevel(kind));
        for (int round = 0; round < 2; ++round) {
            std::string told;
            ASSERT_TRUE(load(path, told)) << told;
            play(30);
        }
    }
}

TEST_F(HostileLevelGLTest, PiledTilesScreensAndSignalDisplaysAreCutWhereTheyPile) {
    // Ids from 0x100: the first refused is the one past the pile's depth.
    const std::string drawn = " objects of its kind already drawn: not built (";
    const std::string built = " objects of its kind already built: not built (";
    const std::uint32_t drawnDepth = Map::LevelLimits::maxDrawnStack, builtDepth = Map::LevelLimits::maxStack;
    const struct {
        const char* name;
        std::string text;
        std::string told;
    } cases[] = {
        {"tiles", tilesOnOnePlace(2000),
         "obj: 110: overlaps " + std::to_string(drawnDepth) + drawn + std::to_string(2000 - drawnDepth)},
        {"screens", messageScreensOnOnePlace(300),
         "obj: 110: overlaps " + std::to_string(drawnDepth) + drawn + std::to_string(300 - drawnDepth)},
        // The lights on their point and the paths on their line pile apart.
        {"displays", displaysOnOnePoint(1000, 1000),
         "obj: 180: overlaps " + std::to_string(builtDepth) + built + std::to_string(2 * (1000 - builtDepth))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(std::string(c.name) + ".fhm", c.text);
        std::string told;
        ASSERT_TRUE(load(path, told));
        EXPECT_NE(std::string::npos, told.find(path + ": " + c.told + " objects in all)")) << told;
        play(30);
    }
    EXPECT_LT(peakMegabytes(), 1024);
}

TEST_F(HostileLevelGLTest, ConveyorBeltsPastTheirTotalLengthOrPiledOnOneLineAreRefusedAndTheRestRun) {
    // Three belts a third of the limit long and a fourth that would pass
    // it; belts millions of units long, each past the limit alone; and
    // short belts piled on one line. All lie along one line.
    const double third = std::floor(Map::LevelLimits::maxConveyorLength / 3);
    const std::string tooLong = "takes the level's conveyor belts past " +
                                std::to_string(static_cast<long long>(Map::LevelLimits::maxConveyorLength)) +
                                " units in all";
    const std::uint32_t pile = Map::LevelLimits::maxStackedBelts;
    std::ostringstream firstPiled;
    firstPiled << std::hex << 0x100 + pile;
    const struct {
        const char* name;
        int belts;
        double length;
        std::string firstRefused;
        std::string why;
        int refused;
    } cases[] = {
        {"third", 4, third, "103", tooLong, 1},
        {"long", 100, 3000000, "100", tooLong, 100},
        {"piled", static_cast<int>(pile) + 12, 1000, firstPiled.str(),
         "overlaps " + std::to_string(pile) + " conveyor belts already built", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(std::string(c.name) + ".fhm", longRoom() + beltsOnOneLine(0x100, c.belts, c.length));
        std::string told;
        ASSERT_TRUE(load(path, told));
        EXPECT_NE(std::string::npos, told.find(path + ": obj: " + c.firstRefused + ": " + c.why + ": not built (" +
                                               std::to_string(c.refused) + (c.refused == 1 ? " object" : " objects") +
                                               " in all)"))
            << told;
        play(30);
        // A belt keeps a body for every 32 units at least, one more at its
        // end; what is built holds no more than the limit's worth, besides
        // the room's walls and the player.
        EXPECT_LT(bodies(), static_cast<int>(Map::LevelLimits::maxConveyorLength / 32) + 64);
    }
    EXPECT_LT(peakMegabytes(), 1024);
}

TEST_F(HostileLevelGLTest, LightsPastTheTotalAreNotBuilt) {
    const std::string path = write("lights.fhm", lightsOnPoints(3000, 1));
    std::string told;
    ASSERT_TRUE(load(path, told));
    // Ids from 0x100: the first refused is the one past the total.
    EXPECT_NE(std::string::npos,
              told.find(path + ": obj: 200: the level has " + std::to_string(Map::LevelLimits::maxLights) +
                        " lights, the most it may: not built (" + std::to_string(3000 - Map::LevelLimits::maxLights) +
                        " objects in all)"))
        << told;
    play(10);
    EXPECT_LT(peakMegabytes(), 1024);
}

TEST_F(HostileLevelGLTest, AMessageOfAMegabyteIsCutAndShown) {
    const std::string path = write("text.fhm", messageTriggersWithText(1 << 20));
    std::string told;
    ASSERT_TRUE(load(path, told));
    // The hint (0x31) and the transmission (0x32).
    EXPECT_NE(std::string::npos, told.find(path + ": obj: 31: holds a text longer than " +
                                           std::to_string(Map::LevelLimits::maxTextBytes) +
                                           " bytes: cut to that (2 objects in all)"))
        << told;
    // The player stands in the volume that sends both.
    play(30);
    TWGame::GlobalMessageManager* messages = TWGame::GlobalMessageManager::getInstance();
    ASSERT_NE(nullptr, messages);
    EXPECT_EQ(wordsOfSize(Map::LevelLimits::maxTextBytes), messages->getTutorialText());
    ASSERT_NE(nullptr, messages->getFrontMessage(0));
    EXPECT_EQ(wordsOfSize(Map::LevelLimits::maxTextBytes), messages->getFrontMessage(0)->text);
    EXPECT_LT(peakMegabytes(), 1024);
}

TEST_F(HostileLevelGLTest, EnergyGatesPiledOnOneLineAreCutAtTheirStackLimit) {
    const std::string path = write("gates.fhm", longRoom() + gatesOnOneLine(0x100, 40, 3000000));
    std::string told;
    ASSERT_TRUE(load(path, told));
    const std::uint32_t limit = Map::LevelLimits::maxStackedGates;
    std::ostringstream first;
    first << std::hex << 0x100 + limit;
    EXPECT_NE(std::string::npos, told.find(path + ": obj: " + first.str() + ": overlaps " + std::to_string(limit) +
                                           " energy gates already built: not built (" +
                                           std::to_string(40 - limit) + " objects in all)"))
        << told;
    play(30);
    EXPECT_LT(peakMegabytes(), 1024);
}

TEST_F(HostileLevelGLTest, PropsAndSpawnPipesShareOneLimitAndAFallingHeapIsSteppedPlainly) {
    const std::uint32_t most = Map::LevelLimits::maxProps;
    std::ostringstream firstCrate;
    firstCrate << std::hex << 0x100 + most;
    const struct {
        const char* name;
        std::string level;
        std::string firstRefused;
        int refused;
    } cases[] = {
        {"crates", propsSpreadApart(static_cast<int>(most) + 10), firstCrate.str(), 10},
        // Pipes are built before props: the crate is one too many.
        {"pipes", spawnPipesSpreadApart(static_cast<int>(most)) + "type: {Crate}\nobj: 10000 < origin: (300,300) >\n",
         "10000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(std::string(c.name) + ".fhm", c.level);
        std::string told;
        ASSERT_TRUE(load(path, told));
        EXPECT_NE(std::string::npos, told.find(path + ": obj: " + c.firstRefused + ": the level has " +
                                               std::to_string(most) + " props and spawn pipes, the most it may: " +
                                               "not built (" + std::to_string(c.refused) +
                                               (c.refused == 1 ? " object" : " objects") + " in all)"))
            << told;
        // The pipes' bombs and the crates fall, all awake: too many for
        // Box2D's continuous pass, whose cost grows with their square.
        play(20);
        EXPECT_FALSE(game->getWorld()->getPhysicsWorld().wasLastStepContinuous());
    }
    EXPECT_LT(peakMegabytes(), 1024);
}

}  // namespace
