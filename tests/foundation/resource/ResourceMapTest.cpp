/*
 * Tests ResourceMap, a per-type store of named resources, and the list readers that fill it.
 * Adding without append keeps the first resource of a name. Appending replaces it and remembers
 * what stood before, and revertAppended puts exactly that back and drops the names that appends
 * introduced. A list is a stream of names, each followed by its body, and the body parser comes
 * from the type registry, so a type with no parser reads nothing. Rooted types find each body in
 * its own file under a root folder, but read it against the list's folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/container/Map.h"
#include "foundation/container/Vector.h"
#include "foundation/resource/ResourceListReader.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"

using namespace Project;
using Resource::ResourceMap;
using Resource::ResourcePathArray;

namespace {

const std::string fixtures = std::string(PROJECT_FIXTURE_DIR) + "/resource";

// Builds a one-item path array, so each test can tell resources apart by that item.
std::shared_ptr<ResourcePathArray> pathArray(const std::string& name, const std::string& item) {
    std::shared_ptr<ResourcePathArray> array = std::make_shared<ResourcePathArray>(name);
    array->add(item);
    return array;
}

// The single item of the path array under name, or "<none>".
std::string itemOf(const ResourceMap& map, const std::string& name) {
    std::shared_ptr<const ResourcePathArray> array =
        std::dynamic_pointer_cast<const ResourcePathArray>(map.get(name));
    if (!array) return "<none>";
    return array->isEmpty() ? "<empty>" : array->get(0);
}

TEST(ResourceMap, FirstOfANameWinsUnlessAppending) {
    ResourceMap map(Resource::pathArrayType);
    EXPECT_EQ(map.getType(), Resource::pathArrayType);
    // A null resource is refused even in append mode.
    EXPECT_FALSE(map.add(nullptr, true));
    EXPECT_TRUE(map.add(pathArray("a", "first"), false));
    // Without append, a second resource under a taken name is refused and the first one stays.
    EXPECT_FALSE(map.add(pathArray("a", "second"), false));
    EXPECT_EQ(itemOf(map, "a"), "first");
    // Append replaces the stored resource and reports success.
    EXPECT_TRUE(map.add(pathArray("a", "appended"), true));
    EXPECT_EQ(itemOf(map, "a"), "appended");
    EXPECT_EQ(map.get("missing"), nullptr);
}

TEST(ResourceMap, RevertRestoresExactlyWhatStoodBeforeTheFirstAppend) {
    ResourceMap map(Resource::pathArrayType);
    std::shared_ptr<ResourcePathArray> original = pathArray("kept", "original");
    map.add(original, false);
    map.add(pathArray("untouched", "u"), false);

    map.add(pathArray("kept", "level 1"), true);
    // The first append of "kept" saved the original. This second append must not overwrite that
    // saved entry, or the revert would restore "level 1".
    map.add(pathArray("kept", "level 2"), true);
    // "new" had no entry before appending, so the revert removes it instead of restoring anything.
    map.add(pathArray("new", "first"), true);
    map.add(pathArray("new", "second"), true);
    EXPECT_EQ(itemOf(map, "kept"), "level 2");
    EXPECT_EQ(itemOf(map, "new"), "second");

    map.revertAppended();
    EXPECT_EQ(map.get("kept"), original);  // the very object, not a copy
    EXPECT_EQ(map.get("new"), nullptr);
    EXPECT_EQ(itemOf(map, "untouched"), "u");

    // Nothing is left to revert: a second revert changes nothing.
    map.revertAppended();
    EXPECT_EQ(map.get("kept"), original);
}

TEST(ResourceMap, ChildLookupsTakeOnlyDirectChildren) {
    ResourceMap map(Resource::pathArrayType);
    // These names test the child rule. Only "gui/a" and "gui/d" sit directly under "gui";
    // "gui/b/c" is a grandchild, and "gui-old/x" and "guide/e" share the prefix without the slash.
    for (const char* name : {"gui", "gui-old/x", "gui/a", "gui/b/c", "gui/d", "guide/e", "other/f"}) {
        map.add(pathArray(name, name), false);
    }

    Container::Map<std::string, std::shared_ptr<const ResourcePathArray>> children;
    // Children are keyed by the part of the name after "gui/".
    EXPECT_TRUE(map.getChildResources<ResourcePathArray>("gui", children));
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children.get("a")->get(0), "gui/a");
    EXPECT_EQ(children.get("d")->get(0), "gui/d");

    Container::Vector<std::shared_ptr<const ResourcePathArray>> values;
    // "gui/b" is not stored itself, yet its child is still found.
    EXPECT_TRUE(map.getChildResourceValues<ResourcePathArray>("gui/b", values));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.get(0)->get(0), "gui/b/c");

    values.clear();
    // A partial segment such as "gu" matches nothing. Both misses return false and leave the
    // vector empty.
    EXPECT_FALSE(map.getChildResourceValues<ResourcePathArray>("gu", values));
    EXPECT_FALSE(map.getChildResourceValues<ResourcePathArray>("none", values));
    EXPECT_TRUE(values.isEmpty());
}

class ResourceListTest : public ::testing::Test {
protected:
    ResourceMap map{Resource::pathArrayType};
};

TEST_F(ResourceListTest, PlainListLoadsItsResourcesByName) {
    EXPECT_TRUE(map.loadList(fixtures + "/paths.par", false));
    std::shared_ptr<const ResourcePathArray> floors =
        std::dynamic_pointer_cast<const ResourcePathArray>(map.get("level/storyFloorPaths"));
    ASSERT_TRUE(floors);
    ASSERT_EQ(floors->size(), 3u);
    // A braced item keeps its inner blank.
    EXPECT_EQ(floors->get(1), "b c");
    // The empty braced name between the entries is skipped.
    EXPECT_EQ(itemOf(map, "setting/save keys"), "x");
    EXPECT_EQ(itemOf(map, "empty"), "<empty>");
}

TEST_F(ResourceListTest, LoadingAgainWithoutAppendChangesNothing) {
    map.loadList(fixtures + "/paths.par", false);
    std::shared_ptr<const Resource::AbstractResource> first = map.get("level/storyFloorPaths");
    // Reloading without append succeeds, but every name is already taken, so the first objects
    // stay.
    EXPECT_TRUE(map.loadList(fixtures + "/paths.par", false));
    EXPECT_EQ(map.get("level/storyFloorPaths"), first);
}

TEST_F(ResourceListTest, BadListsKeepWhatCameBefore) {
    // An unreadable list returns false and adds nothing.
    EXPECT_FALSE(map.loadList(fixtures + "/no such list.par", false));
    EXPECT_EQ(map.get("first"), nullptr);

    // A body that is not a path array ends the list there.
    EXPECT_TRUE(map.loadList(fixtures + "/malformed.par", false));
    EXPECT_EQ(itemOf(map, "first"), "kept");
    EXPECT_EQ(map.get("broken"), nullptr);
    EXPECT_EQ(map.get("after"), nullptr);

    // A name with no body after it stores nothing.
    ResourceMap other(Resource::pathArrayType);
    EXPECT_TRUE(other.loadList(fixtures + "/truncated.par", false));
    EXPECT_EQ(itemOf(other, "first"), "kept");
    EXPECT_EQ(other.get("last"), nullptr);
}

TEST_F(ResourceListTest, AppendAddsALevelsListAndRevertRestoresTheReplaced) {
    map.loadList(fixtures + "/paths.par", false);
    std::shared_ptr<const Resource::AbstractResource> before = map.get("setting/save keys");

    // Loading level/one.par in append mode overrides a startup name and adds a new one; a single
    // revert undoes both.
    EXPECT_TRUE(map.loadList(fixtures + "/level/one.par", true));
    EXPECT_EQ(itemOf(map, "setting/save keys"), "from level one");
    EXPECT_EQ(itemOf(map, "level/one"), "one");

    map.revertAppended();
    EXPECT_EQ(map.get("setting/save keys"), before);
    EXPECT_EQ(map.get("level/one"), nullptr);
}

TEST_F(ResourceListTest, ListTextFromAStreamAndTypesWithoutAReader) {
    // A name is braced text or a single bare word, and each is followed by its body, here a count
    // and its items. The trailing "bad" has no body, so it stores nothing.
    std::istringstream list("{with blank} 1 {x} #hash 1 {y} bad");
    EXPECT_TRUE(map.readList(list, "", false));
    EXPECT_EQ(itemOf(map, "with blank"), "x");
    EXPECT_EQ(itemOf(map, "#hash"), "y");  // '#' is part of a name, not a comment

    // Sprites belong to the graphics code: until it registers a reader a
    // sprite list reads nothing.
    ResourceMap sprites(Resource::spriteType);
    // The check runs only while no sprite parser is registered, since a registered one would read
    // the list.
    if (!Resource::findResourceParser(Resource::spriteType)) {
        EXPECT_FALSE(sprites.loadList(fixtures + "/paths.par", false));
    }
    // Reading a rooted list into a sprite map fails whether or not a sprite parser exists, since
    // this expectation is unconditional.
    EXPECT_FALSE(sprites.loadListWithRoot(fixtures + "/rooted/list.skd", "skel", false));
}

// Reads one word and remembers the directory it was given, so that the tests
// see which folder a rooted body is read against.
class RecordingResource : public Resource::SerializableResource {
public:
    // The word starts as "default", so a resource whose body was never read can be recognised.
    explicit RecordingResource(const std::string& name) : SerializableResource(name), word("default") {}

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override {
        return out << word;
    }
    std::istream& read(std::istream& in, const std::string& baseDirectory) override {
        // Records the directory passed in; the rooted tests compare it with the list's folder.
        directory = baseDirectory;
        return in >> word;
    }

    std::string word;
    std::string directory;
};

// Skeletons (a rooted type) get a stand-in reader for these tests only.
class RootedListTest : public ::testing::Test {
protected:
    // Registers a parser that builds RecordingResource for the skeleton type, keeping the previous
    // parser in saved.
    void SetUp() override {
        saved = Resource::findResourceParser(Resource::skeletonType);
        Resource::registerResourceParser(Resource::skeletonType, [](const std::string& name) {
            return std::shared_ptr<Resource::SerializableResource>(std::make_shared<RecordingResource>(name));
        });
    }
    // Restoring the parser in TearDown leaves the global registry unchanged for the other tests,
    // even when an assertion ends a test early.
    void TearDown() override { Resource::registerResourceParser(Resource::skeletonType, saved); }

    std::shared_ptr<const RecordingResource> recorded(const ResourceMap& map, const std::string& name) {
        return std::dynamic_pointer_cast<const RecordingResource>(map.get(name));
    }

    Resource::ResourceParserFactory saved = nullptr;
};

TEST_F(RootedListTest, FindsBodiesUnderTheRootAndKeepsDefaultsForMissingFiles) {
    ResourceMap map(Resource::skeletonType);
    // A missing list file returns false.
    EXPECT_FALSE(map.loadListWithRoot(fixtures + "/rooted/no list.skd", "skel", false));
    EXPECT_TRUE(map.loadListWithRoot(fixtures + "/rooted/list.skd", "skel", false));

    ASSERT_TRUE(recorded(map, "alpha"));
    EXPECT_EQ(recorded(map, "alpha")->word, "alphaBody");
    EXPECT_EQ(recorded(map, "beta")->word, "betaBody");
    // The body is read against the list's folder, not its own file's.
    EXPECT_EQ(recorded(map, "beta")->directory, fixtures + "/rooted");
    // A listed name whose body file is absent is still stored, holding the parser's fresh
    // resource.
    ASSERT_TRUE(recorded(map, "missing"));
    EXPECT_EQ(recorded(map, "missing")->word, "default");
}

TEST_F(RootedListTest, RootedPathsAndAppendMode) {
    // The path joins base, root and name with slashes and appends the extension; an empty base
    // drops its slash.
    EXPECT_EQ(Resource::rootedResourcePath("data", "skel", "player/default", ".skl"),
              "data/skel/player/default.skl");
    EXPECT_EQ(Resource::rootedResourcePath("", "skel", "a", ".skl"), "skel/a.skl");

    ResourceMap map(Resource::skeletonType);
    std::istringstream first("alpha");
    map.readListWithRoot(first, fixtures + "/rooted", "skel", false);
    std::istringstream level("alpha");
    // In append mode under the root "elsewhere", alpha's body is not found, so the default-word
    // resource replaces the first one. The revert then restores the body read under "skel".
    map.readListWithRoot(level, fixtures + "/rooted", "elsewhere", true);
    EXPECT_EQ(recorded(map, "alpha")->word, "default");
    map.revertAppended();
    EXPECT_EQ(recorded(map, "alpha")->word, "alphaBody");
}

}  // namespace
