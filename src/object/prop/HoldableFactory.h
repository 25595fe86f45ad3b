#pragma once

#include <memory>

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

class HoldableObject;

// The prop for a holdable map object, by its type name: the bombs, the
// lantern and the switch props by their own names (empty until their
// classes exist), a PlainHoldable for any other name.
std::shared_ptr<HoldableObject> createHoldable(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
