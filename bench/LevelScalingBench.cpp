// Whether a frame costs what is on screen and awake, or what exists: the
// biggest story level ("gates") played as it is, and repeated 100 and 1000
// times over in one level (each copy beside the others, with fresh ids and
// its links pointed at its own objects), each run in the whole game for the
// same first three seconds after the level starts (the fade-in included).
// Prints the frame of each repeated level as a ratio of the original's.
//
// Needs a display: without one it says so and measures nothing. Run from the
// data folder (scripts/bench does) so that config.ini and the levels are
// found.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "RatioReporter.h"
#include "foundation/property/PropertyList.h"
#include "game/shell/TWMainLoop.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"
#include "level/property/MapObjectLinkProperty.h"

using namespace Project;

namespace {

const char* const originalLevel = "level/story/gates.fhm";
const char* const profilePath = "map/mapProfile.mpf";
const int framesPerRun = 180;  // three seconds at the game's 17 ms frame
const Timing::Time frameTime(17);
const int repeatCounts[] = {1, 100, 1000};
// Frame of the level repeated this often over the original's, at most.
const double targetRatio100 = 1.5;
const double targetRatio1000 = 3.0;
// World units of empty map between copies: more than the widest view (zoomed
// out, on a wide screen) and a lamp's light reach past a copy's edge, so that
// the view around the player shows one copy alone, as the original's view
// shows the original. Copies side by side put a neighbour's exit lamp, its
// shadows and its walls on screen: cost of what is in view, not of what exists.
const double copyGap = 2048;

std::string readFile(const std::string& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines before the first "type:", without "mapSize:": the level's name,
// map properties, grid, colours and tilesets.
std::string headerOf(const std::string& text) {
    std::istringstream in(text);
    std::string header;
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 5, "type:") == 0) break;
        if (line.compare(0, 8, "mapSize:") == 0) continue;
        header += line + "\n";
    }
    return header;
}

// Every map-object link among the object's properties, single or in lists.
std::vector<Property::MapObjectLinkProperty*> linksOf(const Map::MapObject& object) {
    std::vector<Property::MapObjectLinkProperty*> links;
    for (std::uint32_t i = 0; i < object.getLinkPropertyCount(); ++i) {
        std::shared_ptr<Property::Property> property = object.getLinkProperty(i);
        if (auto* link = dynamic_cast<Property::MapObjectLinkProperty*>(property.get())) {
            links.push_back(link);
        } else if (auto* list = dynamic_cast<Property::PropertyList*>(property.get())) {
            for (std::uint32_t j = 0; j < list->count(); ++j) {
                if (auto* item = dynamic_cast<Property::MapObjectLinkProperty*>(list->getItem(j).get())) {
                    links.push_back(item);
                }
            }
        }
    }
    return links;
}

// The level read through the game's own map data and written copies times
// over, laid out in a square grid of copies copyGap apart. Copy k gives the
// object with the i-th smallest id the id k * n + i + 1 (n objects to a copy),
// and its links go to the objects of the same copy. Empty when the level does
// not read.
std::string repeatLevel(int copies, std::uint32_t& objectCount) {
    const std::string text = readFile(originalLevel);
    std::shared_ptr<Map::MapProfile> profile = std::make_shared<Map::MapProfile>(profilePath);
    Map::MapData data(profile);
    std::istringstream in(text);
    data.read(in, "");
    if (data.getObjectCount() == 0) return std::string();

    std::vector<std::shared_ptr<Map::MapObject>> objects;
    std::map<int, int> indexOfId;
    Iterator::Iterator<std::shared_ptr<Map::MapObject>> it = data.getObjects();
    while (it.hasNext()) {
        std::shared_ptr<Map::MapObject> object = it.next();
        indexOfId[static_cast<int>(object->getId())] = static_cast<int>(objects.size());
        objects.push_back(object);
    }
    std::vector<Math::Vector2> positions;
    std::vector<std::vector<int>> linkedIds;
    for (const std::shared_ptr<Map::MapObject>& object : objects) {
        positions.push_back(object->getPosition());
        std::vector<int> ids;
        for (Property::MapObjectLinkProperty* link : linksOf(*object)) ids.push_back(link->getValue().objectId);
        linkedIds.push_back(ids);
    }

    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(copies))));
    const int rows = (copies + columns - 1) / columns;
    const double width = data.getMapWidth();
    const double height = data.getMapHeight();
    const int n = static_cast<int>(objects.size());
    std::ostringstream out;
    out << headerOf(text) << "mapSize: (" << columns * (width + copyGap) - copyGap << ','
        << rows * (height + copyGap) - copyGap << ")\n";
    for (int k = 0; k < copies; ++k) {
        const Math::Vector2 offset((k % columns) * (width + copyGap), (k / columns) * (height + copyGap));
        for (int i = 0; i < n; ++i) {
            Map::MapObject& object = *objects[i];
            object.setPosition(positions[i] + offset);
            std::vector<Property::MapObjectLinkProperty*> links = linksOf(object);
            for (std::size_t j = 0; j < links.size(); ++j) {
                std::map<int, int>::const_iterator target = indexOfId.find(linkedIds[i][j]);
                if (target == indexOfId.end()) continue;  // a link to nothing stays one
                Property::MapObjectLink link = links[j]->getValue();
                link.objectId = k * n + target->second + 1;
                links[j]->setValue(link);
            }
            out << "type: {" << object.getObjectType()->getName() << "}\nobj: " << std::hex << k * n + i + 1
                << std::dec << ' ';
            object.write(out, "");
            out << '\n';
        }
    }
    objectCount = static_cast<std::uint32_t>(n) * static_cast<std::uint32_t>(copies);
    return out.str();
}

// The game, started once for the whole program, and the generated levels.
struct Game {
    Bench::GameProcess process;
    TWGame::TWMainLoop loop;
    bool started = false;
    std::map<int, std::string> levelPaths;
    std::map<int, std::uint32_t> objectCounts;

    Game() {
        started = loop.initialize();
        for (int copies : repeatCounts) {
            std::uint32_t count = 0;
            const std::string level = repeatLevel(copies, count);
            if (level.empty()) continue;
            const std::string path = process.getHome() + "/repeated" + std::to_string(copies) + ".fhm";
            std::ofstream file(path.c_str(), std::ios::binary);
            file << level;
            if (!file) continue;
            levelPaths[copies] = path;
            objectCounts[copies] = count;
        }
    }
    ~Game() { loop.shutdown(); }
};

Game* game = nullptr;

// One run: the level started afresh (not timed), then each of its first
// frames timed alone.
void BM_LevelFrame(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    if (!game->started || game->levelPaths.count(copies) == 0) {
        state.SkipWithError("the game did not start or the level was not made");
        return;
    }
    game->loop.startLevel(game->levelPaths[copies]);
    if (!game->loop.isInGame()) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game->loop.update(frameTime);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    game->loop.leaveGame();
    state.counters["objects"] = game->objectCounts[copies];
}
BENCHMARK(BM_LevelFrame)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(framesPerRun)
    ->UseManualTime()
    ->Apply(Bench::repeated);

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("LevelScalingBench: no display available, nothing is measured (start it under Xvfb or a "
                    "desktop).\n");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int status = 0;
    {
        Game instance;  // the levels are made before any timing
        game = &instance;
        Bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const double original = reporter.time("BM_LevelFrame/1");
        std::printf("\nmedians of %d runs of the first %d frames after the level starts (%s)\n", Bench::repetitions,
                    framesPerRun, originalLevel);
        if (original > 0) {
            std::printf("the level as it is (%u objects): %.2f ms a frame\n", instance.objectCounts[1], original);
            const struct {
                int copies;
                double target;
            } targets[] = {{100, targetRatio100}, {1000, targetRatio1000}};
            for (const auto& target : targets) {
                const double repeated = reporter.time("BM_LevelFrame/" + std::to_string(target.copies));
                if (repeated <= 0) continue;
                std::printf("repeated %d times (%u objects): %.2f ms, %.2fx the original's frame (target: at most "
                            "%.1fx)\n",
                            target.copies, instance.objectCounts[target.copies], repeated, repeated / original,
                            target.target);
            }
        } else {
            status = 1;
        }
        game = nullptr;
    }
    benchmark::Shutdown();
    return status;
}
