/*
 * Keeps a case-insensitive registry of an object's properties and sets them by name, either while
 * the level runs or from a map object at load. Names are lower-cased both when registered and when
 * looked up, so "Speed" and "SPEED" reach the same entry. setProperty tries the typed setters
 * first and falls back to the property's own text reader. It then calls propertyChanged, which
 * subclasses override to react.
 */
#include "object/PropertySettableMap.h"

#include <sstream>

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/StringProperty.h"
#include "foundation/setting/SettingHandle.h"
#include "level/parser/MapObjectReaders.h"

namespace Project {
namespace TWObject {

namespace {

// Sets the property from the value as its type wants it; false when the
// property is of no kind set directly, so that the caller reads the text.
bool setDirectly(Property::Property& property, const Setting::SettingHandle& value) {
    // Each branch reads the value in the form its property type holds; a bool takes the integer
    // reading, so any non-zero number is true.
    if (auto* number = dynamic_cast<Property::IntProperty*>(&property)) {
        number->setValue(value.getInt());
    } else if (auto* real = dynamic_cast<Property::DoubleProperty*>(&property)) {
        real->setValue(value.getDouble());
    } else if (auto* flag = dynamic_cast<Property::BoolProperty*>(&property)) {
        flag->setValue(value.getInt() != 0);
    } else if (auto* choice = dynamic_cast<Property::EnumProperty*>(&property)) {
        choice->setChoice(value.getString());
    } else if (auto* text = dynamic_cast<Property::StringProperty*>(&property)) {
        text->setValue(value.getString());
    } else if (auto* file = dynamic_cast<Property::FilenameProperty*>(&property)) {
        file->setFilename(value.getString());
    } else {
        return false;
    }
    return true;
}

}  // namespace

PropertySettableMap::PropertySettableMap() {}

PropertySettableMap::~PropertySettableMap() {}

void PropertySettableMap::setProperty(const std::string& name, const Setting::SettingHandle& value) {
    std::shared_ptr<Property::Property> property = properties.get(Misc::toLowerCase(name));
    if (!property) return;
    if (!setDirectly(*property, value)) {
        // A property type not handled above parses the value's text through its own read, from a
        // fresh stream.
        std::istringstream text(value.getString());
        property->read(text, std::string());
    }
    propertyChanged(*property);
}

void PropertySettableMap::propertyChanged(Property::Property& property) {}

bool PropertySettableMap::addProperty(const std::shared_ptr<Property::Property>& property) {
    if (!property) return false;
    return properties.add(Misc::toLowerCase(property->getName()), property);
}

void PropertySettableMap::loadProperties(const Map::MapObject& mapObject) {
    // Walks the registered properties, not the map object's, so map entries with no registered
    // property are ignored.
    for (auto& entry : properties) TWMap::assignMapObjectProperty(mapObject, *entry.second);
}

std::shared_ptr<Property::Property> PropertySettableMap::findSettableProperty(const std::string& name) const {
    return properties.get(Misc::toLowerCase(name));
}

}  // namespace TWObject
}  // namespace Project
