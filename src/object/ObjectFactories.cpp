/*
 * Ties each object type name a level file may use to a function that builds that object from its
 * map object, so the loader can look the name up and call it. Kinds whose factory already returns
 * the loader's created-object form are registered directly. Holdable, Mechanism and Manipulator
 * factories return plain shared objects, so a lambda wraps them with makeCreatedObject. SpawnPipe
 * and PlatformDenialZone ignore the map object and are built from their defaults.
 */
#include "object/ObjectFactories.h"

#include <memory>

#include "level/parser/CreatedObject.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/fixture/CustomSkelAnimObject.h"
#include "object/fixture/FixtureFactory.h"
#include "object/manipulator/Manipulator.h"
#include "object/prop/HoldableFactory.h"
#include "object/prop/HoldableObject.h"
#include "object/spawn/SpawnPipe.h"
#include "object/manipulator/ManipulatorFactory.h"
#include "object/zone/EnergyGateFactory.h"
#include "object/mechanism/Mechanism.h"
#include "object/mechanism/MechanismFactory.h"
#include "object/zone/LevelFinishZone.h"
#include "object/zone/PlatformDenialZone.h"

namespace Project {
namespace TWObject {

void registerObjectFactories(TWMap::ObjectFactoryRegistry& registry) {
    registry.setFactory("CustomAnimObject", &createCustomSkelAnimObject);
    registry.setFactory("AnchorableFixture", &createFixture);
    registry.setFactory("EnergyGate", &createEnergyGate);
    registry.setFactory("Holdable", [](const Map::MapObject& m) { return TWMap::makeCreatedObject(createHoldable(m)); });
    registry.setFactory("LevelFinishZone", &createLevelFinishZone);
    registry.setFactory("Mechanism", [](const Map::MapObject& m) { return TWMap::makeCreatedObject(createMechanism(m)); });
    registry.setFactory("Manipulator", [](const Map::MapObject& m) { return TWMap::makeCreatedObject(createManipulator(m)); });
    registry.setFactory("StaticFixture", &createStaticFixture);
    registry.setFactory("SpawnPipe", [](const Map::MapObject&) { return TWMap::makeCreatedObject(std::make_shared<SpawnPipe>()); });
    registry.setFactory("PlatformDenialZone", [](const Map::MapObject&) {
        return TWMap::makeCreatedObject(std::make_shared<PlatformDenialZone>());
    });
}

}  // namespace TWObject
}  // namespace Project
