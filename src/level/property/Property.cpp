/*
 * Holds behaviour shared by every property: the name is kept through the serializable resource
 * base, the type descriptor is built from the id plus the typedata, and inequality is negated
 * equality. It also tests whether a property holds map object links, either directly or as the
 * items of a list.
 */
#include "level/property/Property.h"

#include <memory>
#include <sstream>

#include "level/property/PropertyTable.h"
#include "level/property/StringProperty.h"

namespace Project {
namespace Property {

namespace {

// A list's typedata is its element type written as < type: {name} ... >.
int listElementTypeId(const Property& list) {
    // The list's typedata is read into a one-entry table, so the element type name lands in
    // elementType.
    std::shared_ptr<StringProperty> elementType = std::make_shared<StringProperty>("type:", "");
    PropertyTable descriptor;
    descriptor.set("type:", elementType);
    std::istringstream text(list.getTypeData());
    descriptor.read(text, std::string());
    return typeIdFromName(elementType->getValue());
}

}  // namespace

Property::Property(const std::string& name) : Resource::SerializableResource(name) {}

Property::~Property() {}

// Kinds with no configuration inherit this empty typedata.
std::string Property::getTypeData() const { return std::string(); }

PropertyType Property::getType() const { return PropertyType(getTypeId(), getTypeData()); }

bool Property::notEquals(const Property& other) const { return !equals(other); }

bool isMapObjectLinkProperty(const Property& property) {
    int typeId = property.getTypeId();
    if (typeId == mapObjectLinkType) return true;
    // A list qualifies only when its element type is the link kind; the typedata is parsed only
    // for lists.
    return typeId == listType && listElementTypeId(property) == mapObjectLinkType;
}

}  // namespace Property
}  // namespace Project
