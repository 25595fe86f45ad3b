/*
 * Reads typed values out of a map object's properties by name. Most readers go through findAs,
 * which accepts the property only when its class is the expected one, so a wrong type and a
 * missing name both return false and leave the output untouched. The int and string readers
 * instead try several property classes in turn. The link list reader rebuilds the caller's vector,
 * and assignMapObjectProperty leaves the type match to the target's own assign.
 */
#include "level/parser/MapObjectReaders.h"

#include <memory>

#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/TimeProperty.h"
#include "foundation/property/Vector2Property.h"
#include "level/map/MapObject.h"

namespace Project {
namespace TWMap {

namespace {

// The map object's property of that name as the class P, or null when there
// is none. The class is checked, so that a profile that declares the name
// with another type reads as a missing property instead of as foreign data.
template <typename P>
const P* findAs(const Map::MapObject& object, const std::string& name, std::shared_ptr<Property::Property>& holder) {
    // holder keeps the found property alive, because the returned raw pointer borrows from it;
    // holder must outlive that pointer.
    holder = object.findProperty(name);
    return dynamic_cast<const P*>(holder.get());
}

}  // namespace

bool readMapObjectDouble(const Map::MapObject& object, const std::string& name, double& value) {
    std::shared_ptr<Property::Property> holder;
    // The holder lives in this frame, so the pointer stays valid until the value has been copied
    // out.
    const Property::DoubleProperty* property = findAs<Property::DoubleProperty>(object, name, holder);
    if (!property) return false;
    value = property->getValue();
    return true;
}

bool readMapObjectInt(const Map::MapObject& object, const std::string& name, int& value) {
    std::shared_ptr<Property::Property> property = object.findProperty(name);
    if (!property) return false;
    // Int is tried before enum; an enum yields the result of getIndex cast to int.
    if (const auto* number = dynamic_cast<const Property::IntProperty*>(property.get())) {
        value = number->getValue();
        return true;
    }
    if (const auto* choice = dynamic_cast<const Property::EnumProperty*>(property.get())) {
        value = static_cast<int>(choice->getIndex());
        return true;
    }
    // A property that exists but has another class returns false, and value stays as it was.
    return false;
}

bool readMapObjectBool(const Map::MapObject& object, const std::string& name, bool& value) {
    std::shared_ptr<Property::Property> holder;
    const Property::BoolProperty* property = findAs<Property::BoolProperty>(object, name, holder);
    if (!property) return false;
    value = property->getValue();
    return true;
}

bool readMapObjectString(const Map::MapObject& object, const std::string& name, std::string& value) {
    std::shared_ptr<Property::Property> property = object.findProperty(name);
    if (!property) return false;
    // Enum is checked before string and file name. Any other class falls back to getValueText, so
    // this reader returns true whenever the name exists.
    if (const auto* choice = dynamic_cast<const Property::EnumProperty*>(property.get())) {
        value = choice->getChoice();
    } else if (const auto* text = dynamic_cast<const Property::StringProperty*>(property.get())) {
        value = text->getValue();
    } else if (const auto* file = dynamic_cast<const Property::FilenameProperty*>(property.get())) {
        value = file->getFilename();
    } else {
        value = property->getValueText();
    }
    return true;
}

bool readMapObjectVector2(const Map::MapObject& object, const std::string& name, Math::Vector2& value) {
    std::shared_ptr<Property::Property> holder;
    const Property::Vector2Property* property = findAs<Property::Vector2Property>(object, name, holder);
    if (!property) return false;
    value = property->getValue();
    return true;
}

bool readMapObjectTime(const Map::MapObject& object, const std::string& name, Timing::Time& value) {
    std::shared_ptr<Property::Property> holder;
    const Property::TimeProperty* property = findAs<Property::TimeProperty>(object, name, holder);
    if (!property) return false;
    value = property->getValue();
    return true;
}

bool readMapObjectLink(const Map::MapObject& object, const std::string& name, Property::MapObjectLink& value) {
    std::shared_ptr<Property::Property> holder;
    const Property::MapObjectLinkProperty* property = findAs<Property::MapObjectLinkProperty>(object, name, holder);
    if (!property) return false;
    value = property->getValue();
    return true;
}

bool readMapObjectLinks(const Map::MapObject& object, const std::string& name,
                        Container::Vector<Property::MapObjectLink>& links) {
    std::shared_ptr<Property::Property> holder;
    const Property::PropertyList* list = findAs<Property::PropertyList>(object, name, holder);
    if (!list) return false;
    // The vector is cleared only after the list has been found, so a missing list leaves the
    // caller's links untouched.
    links.clear();
    for (std::uint32_t i = 0; i < list->count(); ++i) {
        std::shared_ptr<Property::MapObjectLinkProperty> link = list->getItemAs<Property::MapObjectLinkProperty>(i);
        // An item that is empty or not a link property becomes a default-constructed link, so
        // index i here matches item i of the list.
        links.pushBack(link ? link->getValue() : Property::MapObjectLink());
    }
    return true;
}

bool assignMapObjectProperty(const Map::MapObject& object, Property::Property& property) {
    std::shared_ptr<Property::Property> source = object.findProperty(property.getName());
    // The target's assign decides whether the types fit, and its result is returned unchanged.
    if (!source) return false;
    return property.assign(*source);
}

}  // namespace TWMap
}  // namespace Project
