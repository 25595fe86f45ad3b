// The worst custom levels a hostile author can write that the loader still
// admits (tests/support/HostileLevelText.h makes them), each played in the
// whole game as the main loop plays it: load time (to the first frame drawn),
// worst frame and peak memory against what the game promises for any level
// it admits (5 s, 100 ms, 1 GB).
//
// Each level runs in a process of its own, so that its peak memory is its
// own and a crash or a runaway level spoils only its row. Frames are fed the
// time the last one took, at least the loop's 17 ms period, as the main loop
// does: a slow frame makes the next one run more world steps, as in play.
//
// Needs a display: without one it says so and measures nothing. Run from the
// data folder (scripts/bench does) so that config.ini and the levels are
// found. "--row=NAME" runs only the rows whose name holds NAME.

#include <GL/glew.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/HostileLevelText.h"
#include "game/shell/TWMainLoop.h"

using namespace Project;

namespace {

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One hostile level: what the table calls it and how it is made.
struct Row {
    const char* name;
    std::string (*make)();
};

// A row per generator; a level that several kinds of object make costly gets
// one row for all and one for each kind, so that a regression shows where.
const Row rows[] = {
    {"the biggest story level, for comparison", [] { return readFile("level/story/gates.fhm"); }},
    {"10,000 crates spread apart, falling", [] { return HostileLevelText::propsSpreadApart(10000); }},
    {"10,000 fuse bombs on shelves, a chain", [] { return HostileLevelText::bombsSpreadApart(10000); }},
    {"5,000 fuse-bomb spawn pipes", [] { return HostileLevelText::spawnPipesSpreadApart(5000); }},
    {"5,000 impact-bomb spawn pipes",
     [] { return HostileLevelText::spawnPipesSpreadApart(5000, "ImpactBombSpawnPipe"); }},
    {"100 platforms on one rail point, 3,000,000 long",
     [] { return HostileLevelText::longRoom() + HostileLevelText::platformsOnOneRail(0x100, 100, 3000000); }},
    {"100 conveyor belts 3,000,000 long on one line",
     [] { return HostileLevelText::longRoom() + HostileLevelText::beltsOnOneLine(0x100, 100, 3000000); }},
    {"100 conveyor belts 2,621 long on one line",
     [] { return HostileLevelText::longRoom() + HostileLevelText::beltsOnOneLine(0x100, 100, 2621); }},
    {"8 conveyor belts 8,192 long on one line",
     [] { return HostileLevelText::longRoom() + HostileLevelText::beltsOnOneLine(0x100, 8, 8192); }},
    {"8 conveyor belts 32,768 long on one line",
     [] { return HostileLevelText::longRoom() + HostileLevelText::beltsOnOneLine(0x100, 8, 32768); }},
    {"100 energy gates 3,000,000 long on one line",
     [] { return HostileLevelText::longRoom() + HostileLevelText::gatesOnOneLine(0x100, 100, 3000000); }},
    {"the 3,000,000-long platforms, belts and gates at once",
     [] { return HostileLevelText::longMechanisms(100, 100, 100, 3000000); }},
    {"3,000 light sources spread over the view", [] { return HostileLevelText::lightsOnPoints(3000, 1); }},
    {"3,000 lights over 200 walls", [] { return HostileLevelText::lightsOverWalls(3000, 200); }},
    {"3,000 light sources on one point", [] { return HostileLevelText::lightsOnPoints(3000, 3000); }},
    {"2,000 tiles on one place", [] { return HostileLevelText::tilesOnOnePlace(2000); }},
    {"1,000 signal lights on one point and 1,000 long signal paths",
     [] { return HostileLevelText::displaysOnOnePoint(1000, 1000); }},
    {"300 message screens on one place", [] { return HostileLevelText::messageScreensOnOnePlace(300); }},
    {"a hint and a transmission of a megabyte each",
     [] { return HostileLevelText::messageTriggersWithText(1 << 20); }},
    {"40 places of 400 walls piled", [] { return HostileLevelText::stackedWalls(40, 400); }},
    {"400 fuse bombs and 200 impact bombs packed", [] { return HostileLevelText::packedBombs(400, 200); }},
};

const double targetLoadSeconds = 5.0;
const double targetFrameMs = 100.0;
const long targetPeakMegabytes = 1024;
// Fifteen seconds of play at the loop's period after the first frame, or a
// minute and a half of the machine's time, whichever ends first.
const int framesPerRow = 900;
const double secondsPerRow = 90.0;
const double framePeriodMs = 17.0;

struct Result {
    bool loaded = false;
    double loadSeconds = 0.0;
    double worstFrameMs = 0.0;
    int worstFrame = 0;
    // Nineteen frames in twenty took no longer: on a shared machine the
    // worst frame can be one the machine lent away, this one rarely is.
    double frame95Ms = 0.0;
    // The same frame's time on the game's own thread: what a shared machine
    // lends other programs is not in it, the rasteriser's threads are not
    // either.
    double worstFrameCpuMs = 0.0;
    int frames = 0;
    int slowFrames = 0;
    long peakMegabytes = 0;
};

long peakMegabytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

double threadCpuMs() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1.0e6;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// In the row's own process: the game started, the level written, loaded
// and played.
Result runRow(const Row& row) {
    Result result;
    Bench::GameProcess process;
    TWGame::TWMainLoop loop;
    if (!loop.initialize()) return result;
    const std::string path = process.getHome() + "/hostile.fhm";
    {
        std::ofstream file(path.c_str(), std::ios::binary);
        file << row.make();
        if (!file) return result;
    }
    const auto loadStart = std::chrono::steady_clock::now();
    loop.startLevel(path);
    result.loaded = loop.isInGame();
    // The first frame uploads what the level draws (textures, fonts, the
    // light buffers) and costs as much in a story level: it is part of the
    // load, as the player sees it.
    if (result.loaded) {
        loop.update(Timing::Time(static_cast<std::int32_t>(framePeriodMs)));
        glFinish();
    }
    result.loadSeconds = secondsSince(loadStart);
    result.loaded = result.loaded && loop.isInGame();
    if (result.loaded) {
        std::vector<double> frameMs;
        const auto playStart = std::chrono::steady_clock::now();
        double lastMs = framePeriodMs;
        while (result.frames < framesPerRow && secondsSince(playStart) < secondsPerRow && loop.isInGame()) {
            const auto frameStart = std::chrono::steady_clock::now();
            const double cpuStart = threadCpuMs();
            loop.update(Timing::Time(static_cast<std::int32_t>(std::max(lastMs, framePeriodMs))));
            // What the frame drew is finished before the frame counts as done.
            glFinish();
            lastMs = secondsSince(frameStart) * 1000.0;
            if (lastMs > result.worstFrameMs) {
                result.worstFrameMs = lastMs;
                result.worstFrame = result.frames;
            }
            result.worstFrameCpuMs = std::max(result.worstFrameCpuMs, threadCpuMs() - cpuStart);
            frameMs.push_back(lastMs);
            if (lastMs > targetFrameMs) ++result.slowFrames;
            ++result.frames;
        }
        if (!frameMs.empty()) {
            std::sort(frameMs.begin(), frameMs.end());
            result.frame95Ms = frameMs[frameMs.size() * 19 / 20];
        }
        loop.leaveGame();
    }
    result.peakMegabytes = peakMegabytes();
    loop.shutdown();
    return result;
}

// Runs the row in a child process; false when the child died or told nothing.
bool runRowApart(const Row& row, Result& result) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return false;
    }
    if (child == 0) {
        close(channel[0]);
        // The level's own complaints (refused objects) stay out of the table.
        FILE* quiet = std::freopen("/dev/null", "w", stderr);
        (void)quiet;
        // A level that hangs is ended well after its time is up.
        alarm(static_cast<unsigned>(secondsPerRow) + 120);
        const Result own = runRow(row);
        const ssize_t written = write(channel[1], &own, sizeof(own));
        _exit(written == static_cast<ssize_t>(sizeof(own)) ? 0 : 1);
    }
    close(channel[1]);
    const ssize_t got = read(channel[0], &result, sizeof(result));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got == static_cast<ssize_t>(sizeof(result));
}

const char* mark(bool within) { return within ? "" : " OVER"; }

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("HostileLevelBench: no display available, nothing is measured (start it under Xvfb or a "
                    "desktop).\n");
        return 0;
    }
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--row=", 6) == 0) only = argv[i] + 6;
    }
    std::printf("hostile levels, each in its own process: load, worst frame of up to %d frames (%.0f s at most), "
                "peak memory\n",
                framesPerRow, secondsPerRow);
    std::printf("targets: load %.0f s, frame %.0f ms, memory %ld MB\n\n", targetLoadSeconds, targetFrameMs,
                targetPeakMegabytes);
    std::printf("%-50s %10s %12s %6s %12s %8s %8s %10s %9s\n", "level", "load s", "worst ms", "(at)",
                "worst cpu ms", "95% ms", "frames", "over 100", "peak MB");
    int status = 0;
    for (const Row& row : rows) {
        if (!only.empty() && std::string(row.name).find(only) == std::string::npos) continue;
        Result result;
        if (!runRowApart(row, result)) {
            std::printf("%-50s did not finish (crashed or was killed)\n", row.name);
            status = 1;
            continue;
        }
        if (!result.loaded) {
            std::printf("%-50s %9.2f%s  not started\n", row.name, result.loadSeconds,
                        mark(result.loadSeconds <= targetLoadSeconds));
            continue;
        }
        const bool loadOk = result.loadSeconds <= targetLoadSeconds;
        const bool frameOk = result.worstFrameMs <= targetFrameMs;
        const bool memoryOk = result.peakMegabytes <= targetPeakMegabytes;
        std::printf("%-50s %5.2f%-5s %7.1f%-5s %6d %7.1f%-5s %8.1f %8d %10d %4ld%-5s\n", row.name,
                    result.loadSeconds, mark(loadOk), result.worstFrameMs, mark(frameOk), result.worstFrame,
                    result.worstFrameCpuMs, mark(result.worstFrameCpuMs <= targetFrameMs), result.frame95Ms, result.frames, result.slowFrames,
                    result.peakMegabytes, mark(memoryOk));
        std::fflush(stdout);
    }
    return status;
}
