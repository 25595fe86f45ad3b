/*
 * Setters for a Box2D fixture definition, and a reader that fills one from a property table in a
 * stream. readFixtureDef declares each key with a default, lets the table parse the stream, and
 * then reads the values back by name and type. The category and mask name lists are turned into
 * bit masks by parseCollisionCategories.
 */
#include "geometry/physics/FixtureDef.h"

#include <memory>
#include <string>

#include "foundation/property/DoubleProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"
#include "geometry/collision/CollisionCategories.h"

namespace Project {
namespace Physics {

FixtureDef::FixtureDef() = default;

FixtureDef& FixtureDef::setFriction(float value) {
    friction = value;
    return *this;
}

FixtureDef& FixtureDef::setRestitution(float value) {
    restitution = value;
    return *this;
}

FixtureDef& FixtureDef::setDensity(float value) {
    density = value;
    return *this;
}

FixtureDef& FixtureDef::setSensor(bool value) {
    isSensor = value;
    return *this;
}

b2Filter& FixtureDef::getFilter() { return filter; }

const b2Filter& FixtureDef::getFilter() const { return filter; }

namespace {

// Looks the key up as a DoubleProperty; a missing key or one of another type gives 0.
float doubleValue(const Property::PropertyTable& table, const std::string& name) {
    auto property = std::dynamic_pointer_cast<Property::DoubleProperty>(table.find(name));
    return property ? static_cast<float>(property->getValue()) : 0.0f;
}

// Same lookup for strings; a missing key or one of another type gives an empty string.
std::string stringValue(const Property::PropertyTable& table, const std::string& name) {
    auto property = std::dynamic_pointer_cast<Property::StringProperty>(table.find(name));
    return property ? property->getValue() : std::string();
}

}  // namespace

std::istream& readFixtureDef(std::istream& in, FixtureDef& def) {
    Property::PropertyTable table;
    // Seeding each numeric key with the definition's current value is how an absent key keeps that
    // value.
    table.addDouble("friction:", def.friction);
    table.addDouble("restitution:", def.restitution);
    table.addDouble("density:", def.density);
    table.addString("category:", "");
    table.addString("mask:", "");
    table.read(in, "");

    // Values come back as double and are narrowed to Box2D's float fields.
    def.friction = doubleValue(table, "friction:");
    def.restitution = doubleValue(table, "restitution:");
    def.density = doubleValue(table, "density:");
    // Both bit fields are overwritten on every call, whatever the definition held before.
    def.filter.categoryBits = Collision::parseCollisionCategories(stringValue(table, "category:"));
    def.filter.maskBits = Collision::parseCollisionCategories(stringValue(table, "mask:"));
    // The stream is returned so that reads can be chained.
    return in;
}

}  // namespace Physics
}  // namespace Project
