#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Map.h"

namespace Project {
namespace Map {
class MapData;
class MapObject;
}  // namespace Map

namespace World {
class GameWorld;
class WorldObject;
}  // namespace World

namespace TWMap {

class SelfParsingObject;
class SignalParser;

// The world objects of a level by the id of the map object they were made
// from; the player's physics object stands under the id of the player start.
typedef Container::Map<std::uint32_t, std::shared_ptr<World::WorldObject>> WorldObjectsById;

// What a level object sees while it reads its parameters (parse) and while
// it resolves its links to other objects (resolveLinks). The pointers are
// the level loader's and valid only during the call.
struct ParseContext {
    ParseContext()
        : mapObject(nullptr), mapData(nullptr), signalParser(nullptr), world(nullptr), worldObjectsById(nullptr) {}

    // Never null.
    const Map::MapObject* mapObject;
    const Map::MapData* mapData;
    SignalParser* signalParser;
    // The world the level is built into. Objects that are drawn without
    // being world objects (signal displays) register their renderables here.
    World::GameWorld* world;
    // The object being parsed.
    std::shared_ptr<SelfParsingObject> object;
    // Null during parse (not every object exists yet); set for resolveLinks.
    const WorldObjectsById* worldObjectsById;
};

}  // namespace TWMap
}  // namespace Project
