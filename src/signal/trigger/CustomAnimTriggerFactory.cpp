/*
 * Chooses which custom animation trigger to build from the map object's type name. It wraps the
 * result as the level loader's created object, which stays empty for an unknown name.
 */
#include "signal/trigger/CustomAnimTriggerFactory.h"

#include <string>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "signal/trigger/CustomPoseTrigger.h"
#include "signal/trigger/CustomSkelAnimPlayTrigger.h"

namespace Project {
namespace TWObject {

std::shared_ptr<CustomAnimTrigger> createCustomSkelAnimTrigger(const Map::MapObject& mapObject) {
    const std::string& type = mapObject.getObjectType()->getName();
    if (type == "CustomPoseTrigger") return std::make_shared<CustomPoseTrigger>();
    if (type == "CustomSkelAnimPlayTrigger") return std::make_shared<CustomSkelAnimPlayTrigger>();
    return std::shared_ptr<CustomAnimTrigger>();
}

TWMap::CreatedObject createCustomAnimTriggerObject(const Map::MapObject& mapObject) {
    TWMap::CreatedObject created;
    // Only the object is filled in; the other fields of CreatedObject keep their defaults.
    created.object = createCustomSkelAnimTrigger(mapObject);
    return created;
}

}  // namespace TWObject
}  // namespace Project
