#include <gtest/gtest.h>

#include "level/parser/StaticWallTypes.h"

using namespace Project::TWMap;

namespace {

struct WallCase {
    int index;
    const char* name;
    float friction;
    unsigned category;
    unsigned mask;
};

// Glass lets lasers through, casts no shadow and is no ground; a
// grapple-denial wall meets only the player and is no wall.
TEST(StaticWallTypes, NamesFrictionsAndFilters) {
    const WallCase cases[] = {
        {0, "StaticColWall", 1.0f, 0x2082, 0x0825},
        {1, "StaticColWallIcy", 0.05f, 0x2082, 0x0825},
        {2, "StaticColWallGrapple", 1.0f, 0x20C2, 0x0825},
        {3, "StaticColGlass", 0.5f, 0x0002, 0x0025},
        {4, "StaticColGrappleDenial", 1.0f, 0x1000, 0x0001},
        {5, "StaticColCustom", 1.0f, 0x2082, 0x0825},
        {-1, "", 1.0f, 0x2082, 0x0825},
        {6, "", 1.0f, 0x2082, 0x0825},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(wallTypeName(c.index), c.name);
        EXPECT_EQ(wallFriction(c.index), c.friction);
        b2Filter filter = wallFilter(c.index);
        EXPECT_EQ(filter.categoryBits, c.category);
        EXPECT_EQ(filter.maskBits, c.mask);
        EXPECT_EQ(filter.groupIndex, 0);
    }
}

}  // namespace
