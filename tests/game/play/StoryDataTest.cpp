// The game's own story data: the floor lists name level files that exist,
// that the map reader takes whole, that a player can finish, and that each
// set their own look and tell the player something.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/property/Property.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GlobalLevelManager.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"

using namespace Project;
using Project::TWGame::GlobalLevelManager;

namespace {

// Level paths in the lists are relative to the data folder, where the game runs.
class InDataFolder {
public:
    InDataFolder() {
        char buffer[4096];
        if (getcwd(buffer, sizeof(buffer)) != nullptr) previous = buffer;
        ok = chdir(PROJECT_DATA_DIR) == 0;
    }
    ~InDataFolder() {
        if (!previous.empty() && chdir(previous.c_str()) != 0) previous.clear();
    }
    bool ok = false;

private:
    std::string previous;
};

size_t countRecords(const std::string& path) {
    std::ifstream in(path);
    std::string token;
    size_t count = 0;
    while (in >> token) count += token == "obj:";
    return count;
}

TEST(StoryDataTest, EveryStoryLevelLoadsAndHasAStartAndAnExit) {
    InDataFolder inData;
    ASSERT_TRUE(inData.ok);
    auto settings = std::make_shared<Setting::SettingManager>("no-such-config.ini");
    Setting::SettingManager::setInstance(settings);
    auto resources = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resources);
    ASSERT_TRUE(resources->getResourceMap(Resource::pathArrayType)->loadList("level/paths.par", false));

    // Every level of every floor the list names is in the catalogue.
    GlobalLevelManager manager;
    auto floors = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, "level/storyFloorPaths"));
    ASSERT_TRUE(floors);
    ASSERT_EQ(floors->size(), manager.getFloorCount());
    std::uint32_t levels = 0;
    for (std::uint32_t i = 0; i < floors->size(); ++i) {
        auto floor = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
            resources->getResource(Resource::pathArrayType, floors->get(i)));
        ASSERT_TRUE(floor) << floors->get(i);
        levels += floor->size();
    }
    ASSERT_GE(manager.getFloorCount(), 2u);
    ASSERT_EQ(levels, manager.getStoryLevelCount());
    auto profile = std::make_shared<Map::MapProfile>("map/mapProfile.mpf");
    for (unsigned i = 0; i < manager.getStoryLevelCount(); ++i) {
        const TWGame::LevelOutline& outline = *manager.getStoryLevel(i);
        SCOPED_TRACE(outline.path);
        ASSERT_FALSE(outline.path.empty());
        EXPECT_TRUE(outline.supported);
        EXPECT_NE("Untitled Level", outline.name);

        Map::MapData data(profile);
        std::ifstream in(outline.path);
        data.read(in, "");
        EXPECT_EQ(countRecords(outline.path), data.getObjectCount());
        EXPECT_EQ("music/clockworkLoop", data.findMapProperty("BGMusic")->getValueText());
        // Each level sets its own look rather than the profile's defaults.
        std::ifstream text(outline.path);
        const std::string header((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
        for (const char* property : {"WallColor", "AmbientLight", "BGLightColor"})
            EXPECT_NE(std::string::npos, header.find(std::string("mapProperty: {") + property + "}")) << property;
        bool start = false;
        bool exit = false;
        bool message = false;
        Iterator::Iterator<std::shared_ptr<Map::MapObject>> objects = data.getObjects();
        while (objects.hasNext()) {
            const std::shared_ptr<Map::ObjectType> type = objects.next()->getObjectType();
            start = start || type->getName() == "PlayerStart";
            // A finish zone, or a level-end trigger a volume or logic fires.
            exit = exit || type->getName() == "LevelFinishZone" || type->getName() == "LevelEndTrigger";
            message = message || type->getName() == "TutorialMessageTrigger" ||
                      type->getName() == "ProgressiveMessageTrigger" || type->isKindOf("DisplayObject");
        }
        EXPECT_TRUE(start);
        EXPECT_TRUE(exit);
        EXPECT_TRUE(message) << "the level tells the player nothing";
    }
}

}  // namespace
