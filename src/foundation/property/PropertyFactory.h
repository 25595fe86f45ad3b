#pragma once

// Making a property from its type descriptor: how map profiles turn their
// declarations into the properties of object types, and how list properties
// make their items.
//
// The kinds are kept in a registry by type id. The kinds of this layer (the
// numbers, truth values, choices, texts, file names, times, the math values,
// colours and lists) are in it from the start, so nothing has to be set up
// before a resource or a settings text can be read. The shape kind belongs
// to the geometry code and the map-object link kind to the level code; each
// of those layers adds its kind (registerShapePropertyKind,
// registerMapObjectLinkPropertyKind) before it reads descriptors naming it.

#include <memory>
#include <string>

#include "foundation/property/PropertyType.h"

namespace Project {
namespace Property {

class Property;

// Makes a property named name, holding its type's default value and
// configured by typeData (limits, choices, allowed shapes, element type...).
typedef std::shared_ptr<Property> (*PropertyCreator)(const std::string& name, const std::string& typeData);

// Gives the type id its creator, replacing the one it had; a null creator
// removes the kind. False, and nothing changes, for no type (15) and any id
// outside 0..14: the ids are the numbers map profiles store.
bool registerPropertyCreator(PropertyTypeId typeId, PropertyCreator creator);

// A new property of the descriptor's type, named name. Empty for no type,
// for any id outside 0..14 and for a kind no layer has registered.
std::shared_ptr<Property> createProperty(const PropertyType& type, const std::string& name);

}  // namespace Property
}  // namespace Project
