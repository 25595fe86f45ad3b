// Custom levels written as a hostile author would, made here from a few
// lines of code, loaded into the real game loop with every object factory:
// each ends in a clear refusal on stderr or a playable level whose frames
// finish with bounded memory.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/resource.h>

#include <box2d/b2_world.h>

#include <cstdint>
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

using namespace Project;

namespace {

// A header and a closed room of w by h with a start and an exit.
std::string room(int w, int h) {
    std::ostringstream out;
    out << "profileName: {ClockworkFloors}\nmapProperty: {Name} {Hostile}\nmapSize: (" << w << "," << h << ")\n"
        << "type: {StaticColWall}\n";
    const int boxes[4][4] = {{0, 0, w, 32}, {0, 32, 32, h}, {w - 32, 32, w, h}, {32, h - 32, w - 32, h}};
    int id = 1;
    for (const auto& b : boxes) {
        out << "obj: " << std::hex << id++ << std::dec << " < shape: < point: (" << b[0] << "," << b[1]
            << ") point: (" << b[2] << "," << b[3] << ") shape: {abox} > >\n";
    }
    out << "type: {PlayerStart}\nobj: 10 < origin: (96,64) >\n";
    return out.str();
}

// places piles of stack 16x16 walls each, ids from 0x100.
std::string stackedWalls(int places, int stack) {
    std::ostringstream out;
    out << room(8192, 2048) << "type: {StaticColWall}\n";
    std::uint32_t id = 0x100;
    for (int p = 0; p < places; ++p) {
        const int x = 64 + (p % 190) * 40;
        const int y = 256 + (p / 190) * 300;
        for (int s = 0; s < stack; ++s) {
            out << "obj: " << std::hex << id++ << std::dec << " < shape: < point: (" << x << "," << y
                << ") point: (" << x + 16 << "," << y + 16 << ") shape: {abox} > >\n";
        }
    }
    return out.str();
}

// fuse fuse bombs and impact impact bombs in rows 12 apart, with a lit torch
// among the fuse bombs.
std::string packedBombs(int fuse, int impact) {
    std::ostringstream out;
    out << room(2048, 1024) << "type: {FuseBomb}\n";
    std::uint32_t id = 0x100;
    for (int i = 0; i < fuse; ++i) {
        out << "obj: " << std::hex << id++ << std::dec << " < origin: (" << 600 + i % 40 * 12 << "," << 40 + i / 40 * 12
            << ") >\n";
    }
    out << "type: {ImpactBomb}\n";
    for (int i = 0; i < impact; ++i) {
        out << "obj: " << std::hex << id++ << std::dec << " < origin: (" << 600 + i % 40 * 12 << ","
            << 200 + i / 40 * 12 << ") >\n";
    }
    out << "type: {BasicTorch}\nobj: " << std::hex << id << std::dec
        << " < numProps: 1 origin: (800,40) >\n\t{InitiallyLit} 1\n";
    return out.str();
}

// lights background lights scattered over a room of walls shadow-casting
// boxes, each light reaching over most of the view.
std::string lightsOverWalls(int lights, int walls) {
    std::ostringstream out;
    out << room(1600, 1000) << "type: {StaticColWall}\n";
    std::uint32_t id = 0x100;
    std::uint32_t seed = 1;
    auto next = [&seed](int low, int high) {
        seed = seed * 1103515245u + 12345u;
        return low + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(high - low));
    };
    for (int i = 0; i < walls; ++i) {
        const int x = next(64, 1500), y = next(64, 900);
        out << "obj: " << std::hex << id++ << std::dec << " < shape: < point: (" << x << "," << y << ") point: ("
            << x + 24 << "," << y + 24 << ") shape: {abox} > >\n";
    }
    out << "type: {LightSourceFixture}\n";
    for (int i = 0; i < lights; ++i) {
        out << "obj: " << std::hex << id++ << std::dec << " < numProps: 3 origin: (" << next(64, 1500) << ","
            << next(64, 900) << ") >\n\t{Radius} 400\n\t{EnableBGLight} 1\n\t{EnableRenderLight} 1\n";
    }
    return out.str();
}

std::string crateAt(const std::string& x) {
    return room(1024, 768) + "type: {Crate}\nobj: 100 < origin: (" + x + ",100) >\n";
}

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
    // within eight seconds of play most of the pile has gone off.
    play(450);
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

}  // namespace
