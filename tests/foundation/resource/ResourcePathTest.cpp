/*
 * Tests the text form of ResourcePathArray and ResourcePathMap: a count, then each item, or each
 * key and value, as braced text escaped so that braces, backslashes, tabs and newlines read back
 * unchanged. Reading discards the old contents first, keeps whatever it read before a failure, and
 * leaves the stream failed when the text runs short.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"

using namespace Project;
using Resource::ResourcePathArray;
using Resource::ResourcePathMap;

namespace {

std::vector<std::string> itemsOf(const ResourcePathArray& array) {
    std::vector<std::string> items;
    for (uint32_t i = 0; i < array.size(); ++i) items.push_back(array.get(i));
    return items;
}

// Writes with a directory that the text must not depend on; callers compare only the output.
std::string written(const Resource::SerializableResource& resource) {
    std::ostringstream out;
    resource.write(out, "ignored/dir");
    return out.str();
}

TEST(ResourcePathArray, WritesTheCountedBracedFormAndReadsItBack) {
    ResourcePathArray array("list");
    const std::vector<std::string> items = {"a", "b c", "tab\there", "line\nfeed", "{braces}", "back\\slash", ""};
    for (const std::string& item : items) array.add(item);

    const std::string text = written(array);
    // The count comes first on its own line, and an item with a blank is braced rather than split.
    EXPECT_EQ(text.substr(0, 2), "7\n");
    EXPECT_NE(text.find("{b c}\n"), std::string::npos);

    ResourcePathArray copy("copy");
    copy.add("stale");
    std::istringstream in(text);
    // Reading replaces the "stale" item rather than appending after it.
    copy.read(in, "other/dir");
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(itemsOf(copy), items);
}

TEST(ResourcePathArray, EmptyListIsZeroAndPlainWordsAreItems) {
    ResourcePathArray empty("empty");
    EXPECT_EQ(written(empty), "0\n");

    std::istringstream in("0\n");
    ResourcePathArray read("read");
    read.add("stale");
    read.read(in, "");
    EXPECT_FALSE(in.fail());
    EXPECT_TRUE(read.isEmpty());

    // Bare words also read as items, so braced and unbraced items can be mixed.
    std::istringstream words("2 plain {braced one}");
    read.read(words, "");
    EXPECT_EQ(itemsOf(read), (std::vector<std::string>{"plain", "braced one"}));
}

TEST(ResourcePathArray, ShortOrMissingBodies) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"3\n{a}\n{b}\n", {"a", "b"}},   // ends after two of three items
        {"", {}},                        // no count at all
        {"x {a}", {}},                   // a count that is not a number
        {"-1 {a}", {}},                  // nor a negative one
        {"4000000000 {a}", {"a"}},       // a huge count reads what is there
        {"2 {a} {unclosed", {"a"}},      // an item that never closes
    };
    // Every case must leave the stream failed. A bad or negative count reads nothing, a short body
    // keeps the items read before the failure, and in all cases the stale item is gone.
    for (const Case& c : cases) {
        ResourcePathArray array("list");
        array.add("stale");
        std::istringstream in(c.text);
        array.read(in, "");
        EXPECT_TRUE(in.fail()) << c.text;
        EXPECT_EQ(itemsOf(array), c.items) << c.text;
    }
}

TEST(ResourcePathMap, RoundTripsInKeyOrderAndKeepsTheLaterOfTwoKeys) {
    ResourcePathMap map("map");
    map.add("zeta", "last value");
    map.add("alpha", "{x}\t");
    map.add("", "empty key");

    const std::string text = written(map);
    // Entries come out sorted by key, so the empty key precedes "alpha". The value "{x}\t" is
    // written with its braces and tab escaped.
    EXPECT_EQ(text, "3\n{}\n{empty key}\n{alpha}\n{\\{x\\}\\t}\n{zeta}\n{last value}\n");

    ResourcePathMap copy("copy");
    copy.add("stale", "gone");
    std::istringstream in(text);
    copy.read(in, "");
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy.get("alpha"), "{x}\t");
    EXPECT_FALSE(copy.contains("stale"));

    std::istringstream twice("2 {k} {first} {k} {second}");
    // The count is of pairs read, not of distinct keys: two pairs under "k" leave one entry
    // holding the later value.
    copy.read(twice, "");
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy.get("k"), "second");
}

TEST(ResourcePathMap, StopsAtTheFirstKeyOrValueThatCannotBeRead) {
    ResourcePathMap map("map");
    std::istringstream valueMissing("3 {a} {1} {b}");
    map.read(valueMissing, "");
    // Only the first pair is complete; the key "b" has no value, so it is not stored and the read
    // fails.
    EXPECT_TRUE(valueMissing.fail());
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.get("a"), "1");

    std::istringstream noCount("{a} {1}");
    // Without a count nothing is read, and the entry from the previous read is cleared.
    map.read(noCount, "");
    EXPECT_TRUE(noCount.fail());
    EXPECT_TRUE(map.isEmpty());
}

}  // namespace
