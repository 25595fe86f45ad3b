#include "object/ObjectFactories.h"

#include <memory>

#include "level/parser/CreatedObject.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/manipulator/Manipulator.h"
#include "object/manipulator/ManipulatorFactory.h"

namespace Project {
namespace TWObject {

namespace {

TWMap::CreatedObject createManipulatorObject(const Map::MapObject& mapObject) {
    TWMap::CreatedObject created;
    created.object = createManipulator(mapObject);
    return created;
}

}  // namespace

void registerObjectFactories(TWMap::ObjectFactoryRegistry& registry) {
    registry.setFactory("Manipulator", createManipulatorObject);
}

}  // namespace TWObject
}  // namespace Project
