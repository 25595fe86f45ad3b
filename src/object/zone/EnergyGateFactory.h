#pragma once

#include "level/parser/CreatedObject.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

// Makes the gate of a map object of the kind "EnergyGate". Gates that do
// more than block (the weapon-confiscation gate) add their exact type names
// here as they are built; every other gate type is a plain energy gate.
TWMap::CreatedObject createEnergyGate(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
