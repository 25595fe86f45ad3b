#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "foundation/property/PropertyType.h"
#include "foundation/resource/SerializableResource.h"

namespace Project {
namespace Property {

// A named, typed value with a text form: the editable parameters of map
// objects, level objects and resources. The property's name is its resource
// name. Properties are held through shared pointers; clone hands back a plain
// new object for the caller to wrap.
class Property : public Resource::SerializableResource {
public:
    explicit Property(const std::string& name);
    ~Property() override;

    // write and read are the value's text form. File-name values are written
    // relative to baseDirectory and read joined to it; a value that cannot be
    // read leaves the stream failed.

    // The value as text for display and for readers that want text.
    virtual std::string getValueText() const = 0;
    virtual PropertyTypeId getTypeId() const = 0;
    // The type's parameters (limits, choices, ...); empty unless the class has any.
    virtual std::string getTypeData() const;
    virtual Property* clone() const = 0;
    // getTypeId with getTypeData; the same for every class.
    virtual PropertyType getType() const;
    // Whether other holds an equal value; each class lists the types it
    // compares with, every other type gives false.
    virtual bool equals(const Property& other) const = 0;
    // The negation of equals; the same for every class.
    virtual bool notEquals(const Property& other) const;
    // Takes (and converts) the value of other when the class accepts its
    // type; false, and nothing changes, otherwise.
    virtual bool assign(const Property& other) = 0;
};

// Whether the property links map objects: a map-object link, or a list of them.
bool isMapObjectLinkProperty(const Property& property);

}  // namespace Property
}  // namespace Project
