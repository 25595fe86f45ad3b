/*
 * Maps a static wall type index to its category name, friction and Box2D collision filter. The
 * loader uses all three for each wall it builds, and the same index keys the static-collision
 * drawing's lists. Each function has a fallback for indices it does not single out: an empty name
 * outside the table, friction 1.0, and the filter of type 0.
 */
#include "level/parser/StaticWallTypes.h"

#include "geometry/collision/CollisionCategories.h"

namespace Project {
namespace TWMap {

namespace {

// A groupIndex of 0 leaves collision to the category and mask bits alone.
b2Filter makeFilter(std::uint16_t category, std::uint16_t mask) {
    b2Filter filter;
    filter.categoryBits = category;
    filter.maskBits = mask;
    filter.groupIndex = 0;
    return filter;
}

}  // namespace

std::string wallTypeName(int index) {
    static const char* const names[staticWallTypeCount] = {"StaticColWall",          "StaticColWallIcy",
                                                           "StaticColWallGrapple",   "StaticColGlass",
                                                           "StaticColGrappleDenial", "StaticColCustom"};
    // This check comes before indexing because the table has exactly staticWallTypeCount entries.
    if (index < 0 || index >= staticWallTypeCount) return std::string();
    return names[index];
}

float wallFriction(int index) {
    switch (index) {
        case 1:
            return 0.05f;
        case 3:
            return 0.5f;
        default:
            return 1.0f;
    }
}

b2Filter wallFilter(int index) {
    using namespace Collision;
    const std::uint16_t dynamicMask = CategoryPlayer | CategoryProp | CategoryProjectile | CategoryLaser;
    switch (index) {
        case 2:
            return makeFilter(CategoryWall | CategoryGrapple | CategoryGround | CategoryShadow, dynamicMask);
        // Glass leaves the laser category out of its mask, so its fixtures do not collide with
        // fixtures of that category.
        case 3:
            return makeFilter(CategoryWall, CategoryPlayer | CategoryProp | CategoryProjectile);
        case 4:
            return makeFilter(CategoryGrappleDenial, CategoryPlayer);
        default:
            return makeFilter(CategoryWall | CategoryGround | CategoryShadow, dynamicMask);
    }
}

}  // namespace TWMap
}  // namespace Project
