#pragma once

#include <memory>

#include "level/parser/CreatedObject.h"

namespace Project {
namespace Map {
class MapObject;
}

namespace TWObject {

class DataTrigger;

// The data trigger for the map object's type name, compared exactly; empty
// for any other name.
std::shared_ptr<DataTrigger> createDataTrigger(const Map::MapObject& mapObject);

// The level loader's entry for the category "DataTrigger".
TWMap::CreatedObject createDataTriggerObject(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
