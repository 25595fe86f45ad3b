#pragma once

#include <memory>

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

class Manipulator;

// By the map object's exact type name: a Resetter for "Resetter", a
// Teleporter for "Teleporter", a PropertySetter for "PropertySetter"; empty
// for any other.
std::shared_ptr<Manipulator> createManipulator(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
