#pragma once

#include <memory>

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

class Mechanism;

// The mechanism for a map object of the "Mechanism" category, by its type,
// tested in this order: exactly "ConveyorBelt"; a kind of "MotorRailObject",
// "DynamicMotorRailObject", "SpringRailObject", "MotorRevolvingObject".
// Empty for any other type.
std::shared_ptr<Mechanism> createMechanism(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
