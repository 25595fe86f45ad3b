#pragma once

// The game's names for the 16 category and mask bits of physics fixtures.
// Fixture blocks of shape lists, static wall types and the game's objects
// write categories and masks as lists of these names.

#include <cstdint>
#include <string>

namespace Project {
namespace Collision {

// One bit each. The values are stored in the game's data, so they never
// change. Bits 16384 and 32768 have no name.
enum CollisionCategory : std::uint16_t {
    CategoryPlayer = 1,
    CategoryWall = 2,
    CategoryProp = 4,
    CategoryMechanism = 8,
    CategoryTrigger = 16,
    CategoryProjectile = 32,
    CategoryGrapple = 64,
    CategoryGround = 128,
    CategoryPolarityBlue = 256,
    CategoryPolarityRed = 512,
    CategoryExplosion = 1024,
    CategoryLaser = 2048,
    CategoryGrappleDenial = 4096,
    CategoryShadow = 8192,
    // Names standing for several categories.
    CategoriesMoving = CategoryPlayer | CategoryProp | CategoryMechanism | CategoryProjectile,
    CategoriesSolid = CategoryWall | CategoryMechanism | CategoryGround,
    CategoriesDynamic = CategoryPlayer | CategoryProp | CategoryProjectile | CategoryLaser,
    CategoriesPropMask = CategoryPlayer | CategoryWall | CategoryProp | CategoryMechanism | CategoryTrigger |
                         CategoryProjectile | CategoryGround | CategoryExplosion | CategoryLaser
};

// The bits of one name ("wall" 2, "solid" 138); 0 for the empty text and
// any text that is no name. Names are compared exactly, case included.
std::uint16_t collisionCategoryBits(const std::string& name);

// The bits of a list of names separated by white space, taken in order
// from 0: a word beginning with '~' clears the bits of the rest of the word,
// any other word adds its bits. "solid ~mechanism" gives 130, while
// "~mechanism solid" gives 138. The empty text gives 0.
std::uint16_t parseCollisionCategories(const std::string& text);

}  // namespace Collision
}  // namespace Project
