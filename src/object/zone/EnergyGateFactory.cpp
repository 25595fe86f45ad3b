#include "object/zone/EnergyGateFactory.h"

#include <memory>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "object/zone/EnergyGate.h"
#include "object/zone/WeaponConfiscationGate.h"

namespace Project {
namespace TWObject {

TWMap::CreatedObject createEnergyGate(const Map::MapObject& mapObject) {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    if (type && type->getName() == "WeaponConfiscationGate") {
        return TWMap::makeCreatedObject(std::make_shared<WeaponConfiscationGate>());
    }
    return TWMap::makeCreatedObject(std::make_shared<EnergyGate>());
}

}  // namespace TWObject
}  // namespace Project
