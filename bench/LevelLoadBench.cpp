// Reading a level map of about 1 MB into map data, against plainly reading
// and tokenizing the same bytes, both measured in one run. Prints the time
// ratio of the medians at the end.
//
// The level is generated on the project's own map profile (run from the data
// folder, as scripts/bench does): rows of walls of every kind, custom walls
// with a property line, wall colours, markers and tiles.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "RatioReporter.h"
#include "level/map/MapData.h"
#include "level/map/MapProfile.h"

using namespace Project;

namespace {

const char* const profilePath = "map/mapProfile.mpf";
const std::size_t targetBytes = 1 << 20;

std::string box(int x, int y, int w, int h) {
    std::ostringstream out;
    out << "< point: (" << x << ',' << y << ") point: (" << x + w << ',' << y + h << ") shape: {abox} >";
    return out.str();
}

// Header, then one "type:" line per kind of object followed by its records,
// repeated in blocks until the text is about targetBytes long.
std::string generateLevel(std::uint32_t& objectCount) {
    std::ostringstream out;
    out << "profileName: {ClockworkFloors}\n"
           "mapProperty: {Name} {Generated Level}\n"
           "mapProperty: {Author} {LevelLoadBench}\n"
           "mapProperty: {ShowStaticCollision} 1\n"
           "mapProperty: {FlameBrightness} 0.6\n"
           "mapSize: (65536,65536)\n"
           "grid: < cellHeight: 32 cellWidth: 32 origin: (0,0) >\n"
           "bgColor: #141820ff\n"
           "tileset: {stone} {tileset/stone}\n";
    const char* const wallTypes[] = {"StaticColWall", "StaticColWallIcy", "StaticColWallGrapple", "StaticColGlass",
                                     "StaticColGrappleDenial"};
    std::uint32_t id = 1;
    int row = 0;
    while (out.tellp() < static_cast<std::streamoff>(targetBytes)) {
        const int y = row * 64;
        for (const char* type : wallTypes) {
            out << "type: {" << type << "}\n";
            for (int i = 0; i < 8; ++i) {
                out << "obj: " << std::hex << id++ << std::dec << " < shape: " << box(i * 96, y, 64, 16) << " >\n";
            }
        }
        out << "type: {StaticColCustom}\n";
        for (int i = 0; i < 4; ++i) {
            out << "obj: " << std::hex << id++ << std::dec << " < numProps: 1 shape: " << box(i * 128, y + 32, 96, 8)
                << " >\n\t{Friction} 0." << (i + 1) << "\n";
        }
        out << "type: {WallColor}\n";
        for (int i = 0; i < 4; ++i) {
            out << "obj: " << std::hex << id++ << std::dec << " < shape: < point: (" << i * 64 << ',' << y
                << ") point: (" << i * 64 + 48 << ',' << y << ") point: (" << i * 64 + 24 << ',' << y + 40
                << ") shape: {triangle} > >\n";
        }
        out << "type: {CustomMarker}\n";
        out << "obj: " << std::hex << id++ << std::dec << " < numProps: 1 origin: (" << row
            << ",64) >\n\t{MarkerName} {m" << row << "}\n";
        out << "type: {Tile}\n";
        for (int i = 0; i < 8; ++i) {
            out << "obj: " << std::hex << id++ << std::dec << " < " << (i % 3 == 0 ? "mirrorX: 1 " : "")
                << "shape: " << box(i * 32, y, 32, 32) << " tileShape: " << box((i % 4) * 32, 0, 32, 32)
                << " tileset: {stone} >\n";
        }
        ++row;
    }
    objectCount = id - 1;
    return out.str();
}

struct Fixture {
    std::shared_ptr<Map::MapProfile> profile = std::make_shared<Map::MapProfile>(profilePath);
    std::uint32_t objectCount = 0;
    std::string level = generateLevel(objectCount);
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_ReadLevelMap(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.profile->getTypeCount() == 0) {
        state.SkipWithError("the map profile did not load: run from the data folder");
        return;
    }
    Map::MapData data(f.profile);
    std::uint32_t objects = 0;
    for (auto _ : state) {
        // Letting the previous level go is unloading, not reading.
        state.PauseTiming();
        data.clear();
        state.ResumeTiming();
        std::istringstream in(f.level);
        data.read(in, "");
        objects = data.getObjectCount();
        benchmark::DoNotOptimize(objects);
    }
    if (objects != f.objectCount) state.SkipWithError("the generated level did not read whole");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.level.size()));
    state.counters["objects"] = objects;
}

// The floor any reader of this format stands on: the same bytes through a
// string stream, split into whitespace-separated tokens.
void BM_ReadAndTokenize(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t tokens = 0;
    for (auto _ : state) {
        std::istringstream in(f.level);
        std::string token;
        tokens = 0;
        while (in >> token) ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.level.size()));
    state.counters["tokens"] = static_cast<double>(tokens);
}

BENCHMARK(BM_ReadLevelMap)->Unit(benchmark::kMillisecond)->Apply(Bench::repeated);
BENCHMARK(BM_ReadAndTokenize)->Unit(benchmark::kMillisecond)->Apply(Bench::repeated);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("level map: %zu bytes\n", fixture().level.size());  // built before any timing
    Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double map = reporter.time("BM_ReadLevelMap");
    const double plain = reporter.time("BM_ReadAndTokenize");
    if (map > 0 && plain > 0) {
        std::printf("\nlevel map read / plain read and tokenize: %.2fx the time, medians of %d runs (target: at most 3x)\n",
                    map / plain, Bench::repetitions);
    }
    return 0;
}
