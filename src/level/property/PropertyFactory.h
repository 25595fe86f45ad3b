#pragma once

// Making a property from its type descriptor: how map profiles turn their
// declarations into the properties of object types, and how list properties
// make their items.

#include <memory>
#include <string>

#include "level/property/PropertyType.h"

namespace Project {
namespace Property {

class Property;

// A new property of the descriptor's type, named name, holding that type's
// default value and configured by the descriptor's typedata (limits,
// choices, allowed shapes, element type...). Empty for no type (id 15) and
// any id outside 0..14.
std::shared_ptr<Property> createProperty(const PropertyType& type, const std::string& name);

}  // namespace Property
}  // namespace Project
