/*
 * Chooses the trigger class for a map object from its type; a missing type creates nothing.
 */
#include "signal/switch/SignalTriggerFactory.h"

#include <memory>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "signal/switch/PressurePlate.h"
#include "signal/switch/TriggerVolume.h"

namespace Project {
namespace TWObject {

TWMap::CreatedObject createSignalTrigger(const Map::MapObject& mapObject) {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    if (!type) return TWMap::CreatedObject();
    // The plate test comes first, so a type that matches both tests becomes a PressurePlate.
    if (type->hasAncestor("PressurePlate")) return TWMap::makeCreatedObject(std::make_shared<PressurePlate>());
    if (type->isKindOf("TriggerVolume")) return TWMap::makeCreatedObject(std::make_shared<TriggerVolume>());
    return TWMap::CreatedObject();
}

}  // namespace TWObject
}  // namespace Project
