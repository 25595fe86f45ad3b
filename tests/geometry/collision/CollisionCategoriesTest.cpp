/*
 * Checks how collision category names map to bits and how whitespace-separated category lists are
 * parsed. In a list, a leading tilde clears a name's bits instead of adding them.
 */
#include <gtest/gtest.h>

#include <string>

#include "geometry/collision/CollisionCategories.h"

using namespace Project::Collision;

namespace {

// Group names are unions of single bits. For example, moving is 45 = 32+8+4+1 (projectile,
// mechanism, prop, player). Matching is exact and case-sensitive, so any other spelling gives 0.
TEST(CollisionCategories, NamesGiveTheirBits) {
    const struct {
        const char* name;
        int bits;
    } cases[] = {
        {"player", 1},         {"wall", 2},           {"prop", 4},           {"mechanism", 8},
        {"trigger", 16},       {"projectile", 32},    {"grapple", 64},       {"ground", 128},
        {"polarity_blue", 256}, {"polarity_red", 512}, {"explosion", 1024},   {"laser", 2048},
        {"grapple_denial", 4096}, {"shadow", 8192},
        {"moving", 45},        {"solid", 138},        {"dynamic", 2085},     {"prop_mask", 3263},
        {"", 0},               {"Wall", 0},           {"walls", 0},          {" wall", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.bits, collisionCategoryBits(c.name)) << '"' << c.name << '"';
}

TEST(CollisionCategories, ListsAddAndClearInOrder) {
    const struct {
        const char* text;
        int bits;
    } cases[] = {
        {"", 0},
        {"wall ground", 130},
        {"solid ~mechanism", 130},
        {"~mechanism solid", 138},
        {"  player\tprop\nwall ", 7},
        {"prop_mask ~dynamic", 3263 & ~2085},
        {"moving ~", 45},
        {"Wall Grund", 0},
        {"prop wal", 4},
        {"~wall", 0},
    };
    // Words apply left to right. "solid ~mechanism" is 138 with 8 cleared, giving 130, while
    // "~mechanism solid" clears from 0 first and ends at 138. Unknown words and a bare tilde
    // change nothing.
    for (const auto& c : cases) EXPECT_EQ(c.bits, parseCollisionCategories(c.text)) << '"' << c.text << '"';
}

}  // namespace
