/*
 * Makes a new manipulator on each call, chosen by the map object's type name, compared exactly.
 */
#include "object/manipulator/ManipulatorFactory.h"

#include <string>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "object/manipulator/PropertySetter.h"
#include "object/manipulator/Resetter.h"
#include "object/manipulator/Teleporter.h"

namespace Project {
namespace TWObject {

std::shared_ptr<Manipulator> createManipulator(const Map::MapObject& mapObject) {
    const std::string& name = mapObject.getObjectType()->getName();
    if (name == "Resetter") return std::make_shared<Resetter>();
    if (name == "Teleporter") return std::make_shared<Teleporter>();
    if (name == "PropertySetter") return std::make_shared<PropertySetter>();
    // An unknown name gives an empty pointer rather than an error, so a caller can test the
    // result.
    return std::shared_ptr<Manipulator>();
}

}  // namespace TWObject
}  // namespace Project
