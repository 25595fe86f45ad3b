#pragma once

#include "level/parser/CreatedObject.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

// The fixed switch a "Switch" map object's type names: exactly
// "ZapperSwitch" makes a zapper switch (a type derived from it makes
// nothing); a kind of "ActivatorSwitch" an activator switch; a kind of
// "ImpactSwitch" an impact switch; anything else nothing. Carried switches
// are props, made by the holdable factory.
TWMap::CreatedObject createSwitch(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
