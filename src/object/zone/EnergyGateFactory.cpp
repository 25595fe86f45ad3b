/*
 * Makes an unparsed gate; the map object is not read here, since the gate reads its data in parse.
 */
#include "object/zone/EnergyGateFactory.h"

#include <memory>

#include "object/zone/EnergyGate.h"

namespace Project {
namespace TWObject {

TWMap::CreatedObject createEnergyGate(const Map::MapObject&) {
    return TWMap::makeCreatedObject(std::make_shared<EnergyGate>());
}

}  // namespace TWObject
}  // namespace Project
