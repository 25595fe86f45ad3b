#pragma once

#include "level/parser/CreatedObject.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

// The level loader's factory for the "SignalTrigger" kind: a PressurePlate
// when an ancestor of the map object's type (not the type itself) is named
// "PressurePlate", else a TriggerVolume when the type or an ancestor is
// named "TriggerVolume", else nothing.
TWMap::CreatedObject createSignalTrigger(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
