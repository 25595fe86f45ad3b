#pragma once

#include "level/parser/CreatedObject.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

// Makes the gate of a map object of the kind "EnergyGate": a weapon-
// confiscation gate for the type named exactly "WeaponConfiscationGate"
// (types derived from it are plain gates), a plain energy gate for every
// other type.
TWMap::CreatedObject createEnergyGate(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
