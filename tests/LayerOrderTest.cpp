// The layers of src/ point one way: a file may include files of its own
// layer and of lower layers only. This test reads every #include "..." under
// src/ and names each one that points up, by file and line. Where a lower
// layer needs a higher one, it goes through a registry, a factory or an
// interface instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The top-level folders of src/, lowest layer first, as the build knows them
// (it builds one library per layer): layers separated by '|', the folders of
// a layer by blanks. Folders of one entry form one layer: they may include
// each other. Sub-folders of a layer (the areas of foundation, say) include
// each other freely.
std::vector<std::vector<std::string>> readLayerOrder(const std::string& text) {
    std::vector<std::vector<std::string>> layers(1);
    std::string folder;
    for (char c : text + "|") {
        if (c == '|' || c == ' ') {
            if (!folder.empty()) layers.back().push_back(folder);
            folder.clear();
            if (c == '|' && !layers.back().empty()) layers.emplace_back();
        } else {
            folder += c;
        }
    }
    layers.pop_back();
    return layers;
}

const std::vector<std::vector<std::string>> layerOrder = readLayerOrder(PROJECT_LAYER_ORDER);

// The layer of a top-level folder; -1 for a folder the order does not name.
int layerOf(const std::string& folder) {
    for (std::size_t layer = 0; layer < layerOrder.size(); ++layer) {
        const std::vector<std::string>& folders = layerOrder[layer];
        if (std::find(folders.begin(), folders.end(), folder) != folders.end()) return static_cast<int>(layer);
    }
    return -1;
}

// The first folder of a path relative to src/; empty for a bare file name.
std::string topFolder(const std::string& path) {
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The path an #include "..." line names; empty for any other line (angle
// includes, comments, code).
std::string quotedInclude(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::string();
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::string();
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return std::string();
    const std::size_t end = line.find('"', at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

// What is wrong with the include of target (a path relative to src/) by the
// file at path (relative to src/); empty when nothing is.
std::string includeFault(const std::string& path, const std::string& target) {
    const std::string from = topFolder(path);
    const std::string to = topFolder(target);
    const int fromLayer = layerOf(from);
    const int toLayer = layerOf(to);
    if (fromLayer < 0) return "src/" + from + " is in no layer of the order";
    if (toLayer < 0) return "includes \"" + target + "\", which is in no layer of the order";
    if (toLayer > fromLayer) return from + " includes the higher layer " + to + ": \"" + target + "\"";
    return std::string();
}

struct Scan {
    std::uint32_t includes = 0;
    // "src/<file>:<line>: <fault>", in file and line order.
    std::vector<std::string> faults;
};

Scan scanSources(const fs::path& root) {
    Scan scan;
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const std::string extension = it->path().extension().string();
        std::error_code kindError;
        if (it->is_regular_file(kindError) && (extension == ".h" || extension == ".cpp")) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string path = file.lexically_relative(root).generic_string();
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string target = quotedInclude(line);
            if (target.empty()) continue;
            ++scan.includes;
            const std::string fault = includeFault(path, target);
            if (!fault.empty()) scan.faults.push_back("src/" + path + ":" + std::to_string(number) + ": " + fault);
        }
    }
    return scan;
}

TEST(LayerOrder, NoIncludeUnderSrcPointsUp) {
    const Scan scan = scanSources(fs::path(PROJECT_SOURCE_TREE));
    // A scan that found nothing would pass for the wrong reason.
    ASSERT_GT(scan.includes, 0u) << "no includes found under " << PROJECT_SOURCE_TREE;
    for (const std::string& fault : scan.faults) ADD_FAILURE() << fault;
}

TEST(LayerOrder, ReadsTheBuildsOrder) {
    const std::vector<std::vector<std::string>> expected = {{"foundation", "platform"}, {"geometry"}, {"game"}};
    EXPECT_EQ(readLayerOrder("foundation platform|geometry|game"), expected);
    EXPECT_EQ(readLayerOrder(" foundation  platform ||geometry|game|"), expected);
    EXPECT_TRUE(readLayerOrder("").empty());
}

TEST(LayerOrder, IncludesMayPointDownOrSidewaysOnly) {
    const struct {
        const char* file;
        const char* target;
        bool allowed;
    } cases[] = {
        {"foundation/audio/SoundProfile.cpp", "foundation/property/PropertyTable.h", true},
        {"foundation/misc/A.cpp", "platform/SpecialFolders.h", true},
        {"platform/SpecialFolders.cpp", "foundation/misc/TextHelpers.h", true},
        {"gameworld/GameWorld.cpp", "graphics/render/Renderable.h", true},
        {"signal/logic/Gate.cpp", "object/fire/Flame.h", true},
        {"weapon/Weapon.cpp", "player/Player.h", true},
        {"game/play/GameLoop.cpp", "level/map/MapData.h", true},
        {"geometry/spatial/ShapeList.cpp", "graphics/opengl/ColorGL.h", false},
        {"graphics/render/Scene.cpp", "gameworld/GameWorld.h", false},
        {"level/map/SignalParser.cpp", "signal/logic/Gate.h", false},
        {"object/fire/Flame.cpp", "game/play/GameLoop.h", false},
        // The floor above the level loader: effects, objects, signals, then
        // the player with its weapons.
        {"object/fire/Flame.cpp", "effect/BGLightSource.h", true},
        {"player/PlayerHoldObject.cpp", "object/prop/PlayerHands.h", true},
        {"weapon/Crossbow.cpp", "signal/trigger/ViewHeightControl.h", true},
        {"effect/ZapEffect.cpp", "object/fire/Flame.h", false},
        {"object/prop/HoldableObject.cpp", "player/PlayerHoldObject.h", false},
        {"object/zone/Gate.cpp", "weapon/WeaponStand.h", false},
        {"object/zone/Exit.cpp", "signal/switch/Switch.h", false},
        {"signal/trigger/Scene.cpp", "player/PlayerControl.h", false},
        {"foundation/resource/A.cpp", "geometry/spatial/Circle.h", false},
        // Names the order does not know are faults too, so that a new
        // top-level folder is given its place first.
        {"geometry/spatial/A.cpp", "Local.h", false},
        {"editor/Tool.cpp", "foundation/misc/TextHelpers.h", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(includeFault(c.file, c.target).empty(), c.allowed) << c.file << " -> " << c.target;
    }
}

TEST(LayerOrder, ReadsQuotedIncludesOnly) {
    const struct {
        const char* line;
        const char* target;
    } cases[] = {
        {"#include \"geometry/spatial/Circle.h\"", "geometry/spatial/Circle.h"},
        {"  #  include \"level/map/MapData.h\"  // why", "level/map/MapData.h"},
        {"#include <SDL.h>", ""},
        {"// #include \"game/play/GameLoop.h\"", ""},
        {"#pragma once", ""},
        {"#include \"unclosed", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(quotedInclude(c.line), c.target) << c.line;
}

}  // namespace
