#pragma once

#include <memory>

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWObject {

class HoldableObject;

// The prop for a holdable map object, by its type name: the bombs and the
// lantern by their own names, a PlainHoldable for any other name. The
// switch props are the signal layer's, registered for their types there.
std::shared_ptr<HoldableObject> createHoldable(const Map::MapObject& mapObject);

}  // namespace TWObject
}  // namespace Project
