/*
 * Holds the behaviour every property class shares: empty typedata, the descriptor built from id
 * and typedata, and notEquals as the negation of equals. It also decides whether a property links
 * map objects, either directly or as a list whose element descriptor, parsed from its typedata,
 * names the link type.
 */
#include "foundation/property/Property.h"

#include <sstream>

#include "foundation/property/PropertyTypeText.h"

namespace Project {
namespace Property {

namespace {

// A list's typedata is its element type in the descriptor form.
PropertyTypeId listElementTypeId(const Property& list) {
    PropertyType elementType;
    std::istringstream text(list.getTypeData());
    readPropertyType(text, elementType);
    return elementType.getTypeId();
}

}  // namespace

Property::Property(const std::string& name) : Resource::SerializableResource(name) {}

Property::~Property() {}

std::string Property::getTypeData() const { return std::string(); }

PropertyType Property::getType() const { return PropertyType(getTypeId(), getTypeData()); }

bool Property::notEquals(const Property& other) const { return !equals(other); }

bool isMapObjectLinkProperty(const Property& property) {
    const PropertyTypeId typeId = property.getTypeId();
    if (typeId == mapObjectLinkType) return true;
    // The && means the typedata is parsed only for lists; any other type that is not a link gives
    // false at once.
    return typeId == listType && listElementTypeId(property) == mapObjectLinkType;
}

}  // namespace Property
}  // namespace Project
