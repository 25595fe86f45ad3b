#pragma once

// The typed lookups with which level objects read their parameters from
// their map objects. Each finds the map object's property of exactly that
// name; without one it returns false and leaves the output as it was, so the
// caller's default stands. Otherwise it copies the value out (true). Unless
// said otherwise a reader trusts the property to be of the type it expects,
// as the map profile declares it for the object's type.

#include <string>

#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "level/property/MapObjectLinkProperty.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace Property {
class Property;
}  // namespace Property

namespace TWMap {

bool readMapObjectDouble(const Map::MapObject& object, const std::string& name, double& value);
// An int property, or the selected index of an enum property; false for any
// other type.
bool readMapObjectInt(const Map::MapObject& object, const std::string& name, int& value);
bool readMapObjectBool(const Map::MapObject& object, const std::string& name, bool& value);
// The selected choice of an enum, the text of a string or file name, and the
// value text of any other property.
bool readMapObjectString(const Map::MapObject& object, const std::string& name, std::string& value);
bool readMapObjectVector2(const Map::MapObject& object, const std::string& name, Math::Vector2& value);
bool readMapObjectTime(const Map::MapObject& object, const std::string& name, Timing::Time& value);
// The linked object's id (-1 for none) and the link data.
bool readMapObjectLink(const Map::MapObject& object, const std::string& name, Property::MapObjectLink& value);
// Every link of a list of links (a sender's "receiver" list, a manipulator's
// "TargetList"), in list order, in place of what links held; an item that is
// no link reads as a link to nothing, so positions are kept.
bool readMapObjectLinks(const Map::MapObject& object, const std::string& name,
                        Container::Vector<Property::MapObjectLink>& links);

// Lets property take the value of the map object's property of the same
// name. False when the map object has none, or when the types do not fit
// (property then unchanged).
bool assignMapObjectProperty(const Map::MapObject& object, Property::Property& property);

}  // namespace TWMap
}  // namespace Project
