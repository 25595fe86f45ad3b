// The game's own resource lists, as several branches append to them: every
// name is defined once, and the multi-line shape list reads to its end (a
// lost line there silently drops every list after it).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/spatial/ShapeList.h"

using namespace Project;

namespace {

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The braced name a line starts with; empty when it starts with none.
std::string leadingName(const std::string& line) {
    if (line.empty() || line[0] != '{') return std::string();
    const std::string::size_type close = line.find('}');
    return close == std::string::npos ? std::string() : line.substr(1, close - 1);
}

// The name of the resource a one-line entry defines: its leading name when a
// body ("<" ...) or a count follows it; other lines carry an entry's extras.
std::string definedName(const std::string& line) {
    const std::string name = leadingName(line);
    const std::string::size_type next = line.find_first_not_of(' ', name.size() + 2);
    if (name.empty() || next == std::string::npos) return std::string();
    return line[next] == '<' || std::isdigit(static_cast<unsigned char>(line[next])) ? name : std::string();
}

bool isCount(const std::string& line) {
    if (line.empty()) return false;
    for (char c : line) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

TEST(ResourceListDataTest, EveryOneLineListNamesEachResourceOnce) {
    for (const char* list : {"sprites.spd", "level/paths.par", "sound/sounds.snd"}) {
        std::map<std::string, int> seen;
        for (const std::string& line : readLines(std::string(PROJECT_DATA_DIR) + "/" + list)) {
            const std::string name = definedName(line);
            if (name.empty()) continue;
            EXPECT_EQ(1, ++seen[name]) << list << ": " << name;
        }
        EXPECT_FALSE(seen.empty()) << list;
    }
}

// A shape list is its name on a line followed by a line holding its count,
// at the start of the file or after the last shape's solid flag; a shape's
// fixture definition follows its geometry instead.
TEST(ResourceListDataTest, EveryShapeListIsDefinedOnceAndLoads) {
    Spatial::ShapeList::registerResourceType();
    auto resources = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resources);
    ASSERT_TRUE(resources->getResourceMap(Resource::shapeListType)
                    ->loadList(std::string(PROJECT_DATA_DIR) + "/shapes.shd", false));
    const std::vector<std::string> lines = readLines(std::string(PROJECT_DATA_DIR) + "/shapes.shd");
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string name = leadingName(lines[i]);
        if (name.empty() || !isCount(lines[i + 1]) || (i > 0 && !isCount(lines[i - 1]))) continue;
        EXPECT_EQ(1, ++seen[name]) << name;
        EXPECT_TRUE(resources->getResource(Resource::shapeListType, name)) << name;
    }
    EXPECT_GT(seen.size(), 5u);
}

}  // namespace
