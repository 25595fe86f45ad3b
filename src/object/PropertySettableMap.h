#pragma once

#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "object/PropertySettable.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace Property {
class Property;
}  // namespace Property

namespace TWObject {

// The usual way to be PropertySettable: the owner makes its parameters as
// properties with their names, defaults and limits, keeps its own shared
// references to them, registers them here and always reads their current
// values through its references, so a change made by name shows at the
// owner's next use. Names are matched without regard to case.
class PropertySettableMap : public PropertySettable {
public:
    PropertySettableMap();
    ~PropertySettableMap() override;

    // Finds the property by the lower-cased name and sets it from the value
    // by its type: an int or double from the value's number, clamped to the
    // property's limits; a bool from the int (not 0 is true); an enum by the
    // choice equal to the text (unchanged when none is); a string or file
    // name from the text (each dropping the characters it never holds); any
    // other type by reading the text in the type's own text form (unchanged
    // when it does not read). Then propertyChanged, even when the value stayed.
    // An unknown name changes nothing and calls no hook.
    void setProperty(const std::string& name, const Setting::SettingHandle& value) override;
    // Called after every setProperty of a registered name; nothing here.
    virtual void propertyChanged(Property::Property& property);

    // Registers the property under its lower-cased name; false, and nothing
    // registered, for an empty pointer or a name already taken.
    bool addProperty(const std::shared_ptr<Property::Property>& property);
    // Copies into every registered property the value of the map object's
    // property of the same name, when it has one of a type the property can
    // take; the others keep their values. Owners call it from their parse,
    // after registering.
    void loadProperties(const Map::MapObject& mapObject);
    // Empty for a name not registered (any case).
    std::shared_ptr<Property::Property> findSettableProperty(const std::string& name) const;

private:
    Container::Map<std::string, std::shared_ptr<Property::Property>> properties;
};

}  // namespace TWObject
}  // namespace Project
