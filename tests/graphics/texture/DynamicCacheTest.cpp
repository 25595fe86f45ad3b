// The least-recently-used cache behind the sprite and string-texture caches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/texture/DynamicCache.h"

using namespace Project;

namespace {

// Builds a value per key (counting the builds) and frees a value only while
// the cache holds its sole reference, like the string-texture allocator.
class CountingAllocator : public Resource::DynamicCacheAllocator<std::string, std::shared_ptr<std::string>> {
public:
    std::shared_ptr<std::string> create(const std::string& key) override {
        builds.push_back(key);
        return std::make_shared<std::string>(key);
    }
    void release(std::shared_ptr<std::string>& value) override { released.push_back(*value); }
    bool canFree(const std::shared_ptr<std::string>& value) override {
        if (*value == pinned) return false;
        return !onlyUnshared || value.use_count() < 2;
    }

    bool onlyUnshared = false;
    std::string pinned;
    std::vector<std::string> builds;
    std::vector<std::string> released;
};

typedef Resource::DynamicCache<std::string, std::shared_ptr<std::string>> Cache;

TEST(DynamicCacheTest, EvictsTheLeastRecentlyUsedBeyondTheLimit) {
    CountingAllocator allocator;
    Cache cache(&allocator);
    cache.setCountLimit(2);
    for (const char* key : {"A", "B", "A", "C"}) EXPECT_EQ(*cache.get(key, key), key);
    EXPECT_EQ(cache.getCount(), 2u);
    EXPECT_TRUE(cache.contains("A"));
    EXPECT_FALSE(cache.contains("B"));
    EXPECT_TRUE(cache.contains("C"));
    EXPECT_EQ(allocator.released, std::vector<std::string>{"B"});

    cache.get("B", "B");  // built again on demand, and A goes now
    EXPECT_EQ(allocator.builds, (std::vector<std::string>{"A", "B", "C", "B"}));
    EXPECT_FALSE(cache.contains("A"));

    cache.setCountLimit(1);  // trims at once
    EXPECT_EQ(cache.getCount(), 1u);
    EXPECT_TRUE(cache.contains("B"));
}

TEST(DynamicCacheTest, ALimitOfZeroNeverEvicts) {
    CountingAllocator allocator;
    Cache cache(&allocator);
    for (int i = 0; i < 50; ++i) cache.get(std::to_string(i), std::to_string(i));
    EXPECT_EQ(cache.getCount(), 50u);
    EXPECT_TRUE(allocator.released.empty());
}

TEST(DynamicCacheTest, ValuesInUseStayAndTheCallerAlwaysGetsItsValue) {
    CountingAllocator allocator;
    allocator.onlyUnshared = true;
    Cache cache(&allocator);
    cache.setCountLimit(1);
    std::shared_ptr<std::string> a = cache.get("A", "A");
    std::shared_ptr<std::string> b = cache.get("B", "B");
    EXPECT_EQ(cache.getCount(), 2u);  // both in use: neither can go
    EXPECT_TRUE(allocator.released.empty());

    a.reset();
    std::shared_ptr<std::string> c = cache.get("C", "C");  // A is free now and goes
    EXPECT_EQ(allocator.released, std::vector<std::string>{"A"});
    EXPECT_EQ(cache.getCount(), 2u);

    // Nothing older can go, so the new value itself is dropped at once; the
    // caller still gets it.
    allocator.pinned = "C";
    b.reset();
    cache.setCountLimit(0);
    cache.get("A", "A");
    cache.setCountLimit(1);
    ASSERT_EQ(cache.getCount(), 1u);
    ASSERT_TRUE(cache.contains("C"));
    allocator.onlyUnshared = false;
    std::shared_ptr<std::string> d = cache.get("D", "D");
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, "D");
    EXPECT_FALSE(cache.contains("D"));
    EXPECT_TRUE(cache.contains("C"));
}

}  // namespace
