#pragma once

#include "level/parser/CreatedObject.h"

namespace Project {
namespace Map {
class MapObject;
}

namespace TWObject {

// The level loader's entry for the display objects: a single-message screen
// for the type "MessageScreenSingle", a queued one (with its "next" and
// "previous" inputs) for "MessageScreenQueued", nothing otherwise.
TWMap::CreatedObject createMessageScreen(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
