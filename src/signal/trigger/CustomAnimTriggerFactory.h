#pragma once

#include <memory>

#include "level/parser/CreatedObject.h"

namespace Project {
namespace Map {
class MapObject;
}

namespace TWObject {

class CustomAnimTrigger;

// "CustomPoseTrigger" or "CustomSkelAnimPlayTrigger" by the map object's
// type name, compared exactly; empty for any other name.
std::shared_ptr<CustomAnimTrigger> createCustomSkelAnimTrigger(const Map::MapObject& mapObject);

// The level loader's entry for the category "CustomAnimTrigger".
TWMap::CreatedObject createCustomAnimTriggerObject(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
