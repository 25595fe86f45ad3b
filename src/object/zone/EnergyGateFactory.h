#pragma once

#include "level/parser/CreatedObject.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

// Makes the gate of a map object of the kind "EnergyGate": a plain energy
// gate. The weapon-confiscation gate is the weapons' own, registered for
// its type by the weapon layer.
TWMap::CreatedObject createEnergyGate(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
