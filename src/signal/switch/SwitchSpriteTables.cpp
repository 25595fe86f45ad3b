/*
 * Turns a switch's base kind, or its symbol kind, switch type and state, into a sprite in two
 * lookups: a path array or path map gives the sprite's name, and the sprite is then found by that
 * name. Both lookups run at each call. Any out-of-range argument or failed lookup returns an empty
 * pointer instead of failing.
 */
#include "signal/switch/SwitchSpriteTables.h"

#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace TWObject {

namespace {

// Indexed by base kind, so the order fixes what getBaseSpriteKind values mean: for example 1 is
// "switch/zapBaseSprites" for the zapper switch, and 5 and 6 are the zap holdable's solid and
// hollow bases.
const char* const basePathArrays[switchBaseKindCount] = {
    "switch/actBaseSprites",           "switch/zapBaseSprites",
    "switch/impactBaseSprites",        "switch/impactHoldableBaseSprites",
    "switch/impactHoldableHollowBaseSprites", "switch/zapHoldableBaseSprites",
    "switch/zapHoldableHollowBaseSprites"};

// Indexed by symbol kind, in the same order as the kinds 0 to 2 that switches return from
// getSymbolSpriteKind.
const char* const symbolPathMaps[switchSymbolKindCount] = {"switch/actSymbolSprites", "switch/zapSymbolSprites",
                                                           "switch/impactSymbolSprites"};

// By switch type (toggle, permanent, button), off then on.
const char* const symbolKeys[3][2] = {{"toggleSymbolOff", "toggleSymbolOn"},
                                      {"permSymbolOff", "permSymbolOn"},
                                      {"buttonSymbolOff", "buttonSymbolOn"}};

std::shared_ptr<const Texture::Sprite> findSprite(const std::string& name) {
    return Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, name);
}

}  // namespace

std::shared_ptr<const Texture::Sprite> getSwitchBaseSprite(int kind, bool on) {
    // The range check keeps the index into basePathArrays valid.
    if (kind < 0 || kind >= switchBaseKindCount) return std::shared_ptr<const Texture::Sprite>();
    std::shared_ptr<const Resource::ResourcePathArray> names =
        Resource::findResourceAs<Resource::ResourcePathArray>(Resource::pathArrayType, basePathArrays[kind]);
    // Entry 1 must exist even when the off sprite is asked for, so an array with fewer than two
    // names gives nothing for either state.
    if (!names || names->size() < 2) return std::shared_ptr<const Texture::Sprite>();
    return findSprite(names->get(on ? 1 : 0));
}

std::shared_ptr<const Texture::Sprite> getSwitchSymbolSprite(int symbolKind, std::int32_t switchType, bool on) {
    // The type bound matches the three rows of symbolKeys; for example type 1 with on true reads
    // the key "permSymbolOn" from the map.
    if (symbolKind < 0 || symbolKind >= switchSymbolKindCount || switchType < 0 || switchType > 2) {
        return std::shared_ptr<const Texture::Sprite>();
    }
    std::shared_ptr<const Resource::ResourcePathMap> names =
        Resource::findResourceAs<Resource::ResourcePathMap>(Resource::pathMapType, symbolPathMaps[symbolKind]);
    if (!names) return std::shared_ptr<const Texture::Sprite>();
    // A key missing from the map gives a null pointer here, which becomes an empty sprite.
    const std::string* name = names->getPointer(symbolKeys[switchType][on ? 1 : 0]);
    return name ? findSprite(*name) : std::shared_ptr<const Texture::Sprite>();
}

}  // namespace TWObject
}  // namespace Project
