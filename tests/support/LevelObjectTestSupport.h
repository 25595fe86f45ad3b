#pragma once

// Level objects built from map objects of the game's own map profile and
// parsed as the level loader parses them, without a loader, for the tests of
// single objects. Tests that build whole levels use HeadlessLevel.h.

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "foundation/property/Property.h"
#include "gameworld/GameWorld.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/parser/ParseContext.h"
#include "level/map/SignalParser.h"
#include "level/parser/SelfParsingObject.h"

namespace LevelObjectTest {

// data/map/mapProfile.mpf, read once.
inline const std::shared_ptr<Project::Map::MapProfile>& gameProfile() {
    static const std::shared_ptr<Project::Map::MapProfile> profile =
        std::make_shared<Project::Map::MapProfile>(std::string(PROJECT_DATA_DIR) + "/map/mapProfile.mpf");
    return profile;
}

// A map object of the profile's type with the given properties, each read
// from its text form; null for a type the profile lacks.
inline std::shared_ptr<Project::Map::MapObject> mapObject(
    const std::string& typeName, std::initializer_list<std::pair<const char*, const char*>> properties = {},
    std::uint32_t id = 1) {
    std::shared_ptr<Project::Map::ObjectType> type = gameProfile()->findType(typeName);
    if (!type) return nullptr;
    auto object = std::make_shared<Project::Map::MapObject>(type, id);
    for (const auto& entry : properties) {
        std::shared_ptr<Project::Property::Property> property = object->findProperty(entry.first);
        if (!property) return nullptr;
        std::istringstream text(entry.second);
        property->read(text, std::string());
    }
    return object;
}

// Parses object from mapObject the way the loader does, without a loader:
// registrations go to signals and world, when given.
inline void parse(const std::shared_ptr<Project::TWMap::SelfParsingObject>& object,
                  const Project::Map::MapObject& mapObject, Project::World::GameWorld* world = nullptr,
                  Project::TWMap::SignalParser* signals = nullptr) {
    Project::TWMap::ParseContext context;
    context.mapObject = &mapObject;
    context.object = object;
    context.world = world;
    context.signalParser = signals;
    object->parse(context);
}

}  // namespace LevelObjectTest
