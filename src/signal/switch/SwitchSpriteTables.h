#pragma once

// Where every drawn switch, fixed or carried, finds its sprites: a base by
// kind and state, and a symbol by kind, switch type and state.
//
// Base kinds 0 to 6 are path arrays whose entries 0 and 1 name the off and
// the on sprite ("switch/actBaseSprites", "switch/zapBaseSprites",
// "switch/impactBaseSprites", then the carried switches' solid and hollow
// bases). Symbol kinds 0 to 2 are path maps ("switch/actSymbolSprites",
// "switch/zapSymbolSprites", "switch/impactSymbolSprites") keyed by
// "toggleSymbolOff", "toggleSymbolOn", "permSymbolOff", ... "buttonSymbolOn".
//
// The names are looked up in the current resource manager at each call (a
// switch asks only when it changes), so no sprite outlives the manager that
// loaded it and a level's own resource lists are seen.

#include <cstdint>
#include <memory>

namespace Project {
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWObject {

const int switchBaseKindCount = 7;
const int switchSymbolKindCount = 3;

// Empty for a kind out of range or a missing path array, entry or sprite.
std::shared_ptr<const Texture::Sprite> getSwitchBaseSprite(int kind, bool on);
// Empty for a kind or type out of range or a missing path map, key or sprite.
std::shared_ptr<const Texture::Sprite> getSwitchSymbolSprite(int symbolKind, std::int32_t switchType, bool on);

}  // namespace TWObject
}  // namespace Project
