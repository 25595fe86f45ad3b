/*
 * Picks the mechanism class for a map object from its object type and returns a new
 * default-constructed instance, which the caller still has to parse and place.
 */
#include "object/mechanism/MechanismFactory.h"

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "object/mechanism/ConveyorBelt.h"
#include "object/mechanism/DynamicMotorRailObject.h"
#include "object/mechanism/MotorRailObject.h"
#include "object/mechanism/MotorRevolvingObject.h"
#include "object/mechanism/SpringRailObject.h"

namespace Project {
namespace TWObject {

std::shared_ptr<Mechanism> createMechanism(const Map::MapObject& mapObject) {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    // A map object with no type yields no mechanism rather than a failure.
    if (!type) return std::shared_ptr<Mechanism>();
    // Only this test is by exact name, so a type merely derived from ConveyorBelt falls through to
    // the kind tests below and may still match one of them.
    if (type->getName() == "ConveyorBelt") return std::make_shared<ConveyorBelt>();
    if (type->isKindOf("MotorRailObject")) return std::make_shared<MotorRailObject>();
    if (type->isKindOf("DynamicMotorRailObject")) return std::make_shared<DynamicMotorRailObject>();
    if (type->isKindOf("SpringRailObject")) return std::make_shared<SpringRailObject>();
    if (type->isKindOf("MotorRevolvingObject")) return std::make_shared<MotorRevolvingObject>();
    return std::shared_ptr<Mechanism>();
}

}  // namespace TWObject
}  // namespace Project
