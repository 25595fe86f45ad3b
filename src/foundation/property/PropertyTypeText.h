#pragma once

// The text form of a property type descriptor, as map profiles declare the
// properties of object types and as list properties keep their element type:
// a property table holding "type:" (the type's name) and, for types that
// carry typedata and only when it is not empty, "typedata:". An int limited
// to 0..10 is written < type: {int} typedata: {< max: 10 min: 0 >} >, a bool
// < type: {bool} >.

#include <istream>
#include <ostream>

#include "foundation/property/PropertyType.h"

namespace Project {
namespace Property {

std::ostream& writePropertyType(std::ostream& out, const PropertyType& type);
// Sets type from the table read; a missing "type:" gives no type, a missing
// "typedata:" an empty typedata.
std::istream& readPropertyType(std::istream& in, PropertyType& type);

}  // namespace Property
}  // namespace Project
