#include "object/ObjectFactories.h"

#include "level/parser/CreatedObject.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/fixture/CustomSkelAnimObject.h"
#include "object/fixture/FixtureFactory.h"
#include "object/manipulator/Manipulator.h"
#include "object/manipulator/ManipulatorFactory.h"
#include "object/zone/EnergyGateFactory.h"

namespace Project {
namespace TWObject {

void registerObjectFactories(TWMap::ObjectFactoryRegistry& registry) {
    registry.setFactory("CustomAnimObject", &createCustomSkelAnimObject);
    registry.setFactory("AnchorableFixture", &createFixture);
    registry.setFactory("EnergyGate", &createEnergyGate);
    registry.setFactory("Manipulator", [](const Map::MapObject& m) { return TWMap::makeCreatedObject(createManipulator(m)); });
}

}  // namespace TWObject
}  // namespace Project
