/*
 * Maps a switch map object's type to one of three fixed switch classes; a missing or unmatched
 * type creates nothing.
 */
#include "signal/switch/SwitchFactory.h"

#include <memory>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "signal/switch/ActivatorSwitch.h"
#include "signal/switch/ImpactSwitch.h"
#include "signal/switch/ZapperSwitch.h"

namespace Project {
namespace TWObject {

TWMap::CreatedObject createSwitch(const Map::MapObject& mapObject) {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    if (!type) return TWMap::CreatedObject();
    // The exact-name check comes first. A type that is a kind of both "ActivatorSwitch" and
    // "ImpactSwitch" becomes an activator switch.
    if (type->getName() == "ZapperSwitch") return TWMap::makeCreatedObject(std::make_shared<ZapperSwitch>());
    if (type->isKindOf("ActivatorSwitch")) return TWMap::makeCreatedObject(std::make_shared<ActivatorSwitch>());
    if (type->isKindOf("ImpactSwitch")) return TWMap::makeCreatedObject(std::make_shared<ImpactSwitch>());
    return TWMap::CreatedObject();
}

}  // namespace TWObject
}  // namespace Project
