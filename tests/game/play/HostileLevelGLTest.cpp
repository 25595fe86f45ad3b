// Custom levels written as a hostile author would (support/HostileLevelText.h
// makes them from a few lines of code), loaded into the real game loop with
// every object factory: each ends in a clear refusal on stderr or a playable
// level whose frames finish with bounded memory.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/resource.h>

#include <box2d/b2_world.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "effect/BGLightRenderer.h"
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

TEST_F(HostileLevelGLTest, OfThousandsOfLightsInViewAFewDozenAreDrawn) {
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

}  // namespace
