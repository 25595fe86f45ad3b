/*
 * Tests for the resource type table, the global registry of map factories and parsers, and
 * GlobalResourceManager, which holds one ResourceMap for each type id. The registry is global: the
 * factory registered when a manager is built decides that manager's map class, so tests that
 * change the registry put the old entry back. Startup lists are named by settings keys made of
 * "resourceFile." and the type key. Level lists are sorted by their extension, and a level that
 * names a path-array list first reverts the previous level's path-array additions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/audio/SoundResourceMap.h"
#include "foundation/container/Vector.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"

using namespace Project;
using Resource::GlobalResourceManager;

namespace {

// Fixture lists and bodies are read from the resource folder under the build-supplied fixture
// directory.
const std::string fixtures = std::string(PROJECT_FIXTURE_DIR) + "/resource";

TEST(ResourceTypes, KeysAndExtensions) {
    struct Case {
        const char* extension;
        int typeId;
    };
    const Case cases[] = {
        {".spd", Resource::spriteType}, {".par", Resource::pathArrayType}, {".kad", Resource::skeletonAnimType},
        {".snd", Resource::soundType},  {".SPD", Resource::resourceTypeCount}, {".san", Resource::resourceTypeCount},
        {"spd", Resource::resourceTypeCount}, {"", Resource::resourceTypeCount},
    };
    // resourceTypeCount doubles as the "no type" answer. Matching is exact and case-sensitive, so
    // ".SPD", the unlisted ".san", "spd" without its dot and the empty string all map to it.
    for (const Case& c : cases) EXPECT_EQ(Resource::resourceTypeFromExtension(c.extension), c.typeId) << c.extension;

    for (int typeId = 0; typeId < Resource::resourceTypeCount; ++typeId) {
        // Each type's extension maps back to the same id, so no two types share an extension.
        EXPECT_EQ(Resource::resourceTypeFromExtension(Resource::resourceTypeExtension(typeId)), typeId);
    }
    EXPECT_EQ(Resource::resourceTypeKey(Resource::pathMapType), "pathMap");
    // 11 and -1 are treated as no type: they get an empty key here, and below they get a refused
    // registration and a null map.
    EXPECT_EQ(Resource::resourceTypeKey(11), "");
    EXPECT_EQ(Resource::resourceTypeKey(-1), "");
    // Only some types carry a second extension; the rest answer with the empty string.
    EXPECT_EQ(Resource::resourceTypeSecondExtension(Resource::poseType), ".pos");
    EXPECT_EQ(Resource::resourceTypeSecondExtension(Resource::spriteType), "");
    // Ids 5, 7, 8 and 9 report a root and every other id up to 11 does not. The startup test below
    // relies on the skeleton type being rooted.
    for (int typeId : {5, 7, 8, 9}) EXPECT_TRUE(Resource::resourceTypeHasRoot(typeId)) << typeId;
    for (int typeId : {0, 1, 2, 3, 4, 6, 10, 11}) EXPECT_FALSE(Resource::resourceTypeHasRoot(typeId)) << typeId;
}

// A higher layer's map class: the manager must build it for its type.
class MarkedMap : public Resource::ResourceMap {
public:
    // Adds nothing to ResourceMap; it is only a distinct class that the dynamic_cast below can
    // detect.
    explicit MarkedMap(int typeId) : ResourceMap(typeId) {}
};

TEST(ResourceTypeRegistry, ManagerBuildsTheRegisteredMapClasses) {
    // Out-of-range ids are refused for both factories and parsers.
    EXPECT_FALSE(Resource::registerResourceMapFactory(11, nullptr));
    EXPECT_FALSE(Resource::registerResourceParser(-1, nullptr));
    ASSERT_TRUE(Resource::registerResourceMapFactory(Resource::fontType, [](int typeId) {
        return std::unique_ptr<Resource::ResourceMap>(new MarkedMap(typeId));
    }));

    // The manager builds its maps here, using whatever factory is registered at this moment.
    GlobalResourceManager manager;
    // Clearing the font factory after construction keeps later managers on the default class, and
    // shows that the map already built is not affected.
    Resource::registerResourceMapFactory(Resource::fontType, nullptr);
    for (int typeId = 0; typeId < Resource::resourceTypeCount; ++typeId) {
        ASSERT_NE(manager.getResourceMap(typeId), nullptr);
        EXPECT_EQ(manager.getResourceMap(typeId)->getType(), typeId);
    }
    // The font map is still the factory's MarkedMap although the factory was cleared, and the
    // sound map is the audio layer's class.
    EXPECT_NE(dynamic_cast<MarkedMap*>(manager.getResourceMap(Resource::fontType)), nullptr);
    EXPECT_NE(dynamic_cast<Audio::SoundResourceMap*>(manager.getResourceMap(Resource::soundType)), nullptr);
    // Ids outside the table give null rather than failing, both for maps and for lookups by name.
    EXPECT_EQ(manager.getResourceMap(11), nullptr);
    EXPECT_EQ(manager.getResource(11, "anything"), nullptr);
    EXPECT_EQ(manager.getResource(-3, "anything"), nullptr);
}

class ResourceLoadingTest : public ::testing::Test {
protected:
    void set(const std::string& key, const std::string& value) { settings.set(key, Setting::SettingValue(value)); }

    std::string itemOf(const std::string& name) {
        std::shared_ptr<const Resource::ResourcePathArray> array =
            std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
                manager.getResource(Resource::pathArrayType, name));
        if (!array) return "<none>";
        return array->isEmpty() ? "<empty>" : array->get(0);
    }

    Setting::SettingManager settings{fixtures + "/no config here.ini"};
    GlobalResourceManager manager;
};

TEST_F(ResourceLoadingTest, StartupListsComeFromTheSettings) {
    set("resourceFile.pathArray", fixtures + "/paths.par");
    set("resourceFile.pathMap", fixtures + "/no such list.pma");
    // A rooted type without its root loads nothing.
    set("resourceFile.skeleton", fixtures + "/rooted/list.skd");
    // The skeleton parser is swapped for one that builds path arrays, so a loaded list would show
    // up. It is put back right after loading so that later tests keep the registered one.
    Resource::ResourceParserFactory savedSkeleton = Resource::findResourceParser(Resource::skeletonType);
    Resource::registerResourceParser(Resource::skeletonType, [](const std::string& name) {
        return std::shared_ptr<Resource::SerializableResource>(std::make_shared<Resource::ResourcePathArray>(name));
    });

    // The missing pathMap list is passed over without stopping the other types' lists.
    manager.loadStartupLists(settings);
    Resource::registerResourceParser(Resource::skeletonType, savedSkeleton);

    EXPECT_EQ(itemOf("setting/save keys"), "x");
    // Even with a parser registered, the skeleton list stays unread because no root was set.
    EXPECT_EQ(manager.getResource(Resource::skeletonType, "alpha"), nullptr);
    // Maps are kept per type, so a path-array name is not found among sprites.
    EXPECT_EQ(manager.getResource(Resource::spriteType, "level/storyFloorPaths"), nullptr);
}

TEST_F(ResourceLoadingTest, OnlyTheLastListOfATypeStaysAndTheNextLevelReverts) {
    set("resourceFile.pathArray", fixtures + "/paths.par");
    manager.loadStartupLists(settings);
    std::shared_ptr<const Resource::AbstractResource> startup =
        manager.getResource(Resource::pathArrayType, "setting/save keys");

    Container::Vector<std::string> level;
    // Entries without a leading slash are kept as given. "x" has no extension and "" is empty, so
    // both are skipped, like the unknown ".txt". The two ".par" lists then load in order.
    for (const char* path : {"x", "", "/level/unknown.txt", "/level/one.par", "/level/two.par"}) {
        level.add(path[0] == '/' ? fixtures + path : path);
    }
    manager.loadLevelLists(level);
    // Of two lists of one type in a level, only the last is kept: two.par's value replaces the
    // startup one, and one.par's names are gone.
    EXPECT_EQ(itemOf("setting/save keys"), "from level two");
    EXPECT_EQ(itemOf("level/one"), "<none>");
    EXPECT_EQ(itemOf("level/two"), "two");

    // A level naming a list of another type keeps these additions...
    Container::Vector<std::string> soundsOnly;
    soundsOnly.add(fixtures + "/no such list.snd");
    // A sound list, even a missing one, leaves the path-array map's level additions in place.
    manager.loadLevelLists(soundsOnly);
    EXPECT_EQ(itemOf("level/two"), "two");

    // ...one naming a path-array list reverts them first.
    Container::Vector<std::string> next;
    next.add(fixtures + "/no such list.par");
    // A missing .par list still triggers the revert, which puts back the very startup object
    // rather than a reloaded one.
    manager.loadLevelLists(next);
    EXPECT_EQ(manager.getResource(Resource::pathArrayType, "setting/save keys"), startup);
    EXPECT_EQ(itemOf("level/two"), "<none>");
}

}  // namespace
