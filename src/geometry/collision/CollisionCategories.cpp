/*
 * Maps the game's category names to fixture bits through a fixed table scanned from the top, and
 * turns a list of names separated by white space into one mask by adding or clearing each word's
 * bits in turn.
 */
#include "geometry/collision/CollisionCategories.h"

#include <sstream>

namespace Project {
namespace Collision {

namespace {

struct NamedCategory {
    const char* name;
    std::uint16_t bits;
};

// Group names such as "solid" sit beside the single bits, so one word can add or clear several
// categories at once.
const NamedCategory namedCategories[] = {
    {"player", CategoryPlayer},
    {"wall", CategoryWall},
    {"prop", CategoryProp},
    {"mechanism", CategoryMechanism},
    {"trigger", CategoryTrigger},
    {"projectile", CategoryProjectile},
    {"grapple", CategoryGrapple},
    {"ground", CategoryGround},
    {"polarity_blue", CategoryPolarityBlue},
    {"polarity_red", CategoryPolarityRed},
    {"explosion", CategoryExplosion},
    {"laser", CategoryLaser},
    {"grapple_denial", CategoryGrappleDenial},
    {"shadow", CategoryShadow},
    {"moving", CategoriesMoving},
    {"solid", CategoriesSolid},
    {"dynamic", CategoriesDynamic},
    {"prop_mask", CategoriesPropMask},
};

}  // namespace

std::uint16_t collisionCategoryBits(const std::string& name) {
    for (const NamedCategory& category : namedCategories) {
        if (name == category.name) return category.bits;
    }
    // Because an unknown word gives 0, it adds nothing, and "~word" clears nothing, since ~0 is
    // all ones.
    return 0;
}

std::uint16_t parseCollisionCategories(const std::string& text) {
    std::uint16_t bits = 0;
    std::istringstream words(text);
    std::string word;
    // Extraction skips white space and stops at the end, so each word has at least one character
    // and word[0] is in range.
    while (words >> word) {
        if (word[0] == '~') {
            // The cast is needed because ~ promotes to int; for "solid ~mechanism", 138 & ~8 gives
            // 130.
            bits &= static_cast<std::uint16_t>(~collisionCategoryBits(word.substr(1)));
        } else {
            bits |= collisionCategoryBits(word);
        }
    }
    return bits;
}

}  // namespace Collision
}  // namespace Project
