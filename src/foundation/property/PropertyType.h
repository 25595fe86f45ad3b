#pragma once

#include <string>

namespace Project {
namespace Property {

// Type ids of the property classes. The numbers are stored in map profiles,
// so they never change; noType stands for "no property can be made".
enum PropertyTypeId : int {
    intType = 0,
    doubleType = 1,
    boolType = 2,
    enumType = 3,
    stringType = 4,
    filenameType = 5,
    timeType = 6,
    vector2Type = 7,
    transform2DType = 8,
    colorType = 9,
    colorPackType = 10,
    angleType = 11,
    spatialObjectType = 12,
    mapObjectLinkType = 13,
    listType = 14,
    noType = 15
};

// The name of a type id as map profiles write it; "null" outside 0..14.
std::string typeName(PropertyTypeId typeId);
// The id of a type name (exact, case-sensitive); "float" is an old name of
// double. An empty or unknown name gives noType.
PropertyTypeId typeIdFromName(const std::string& name);
// Whether properties of the type have parameters (limits, choices, ...).
bool typeCarriesTypeData(PropertyTypeId typeId);

// What kind of property something is: the type id and, for the types that
// carry it, the typedata text. Invariant: typeData is empty for every id that
// carries no typedata.
class PropertyType {
public:
    PropertyType();
    PropertyType(PropertyTypeId typeId, const std::string& typeData);

    void set(PropertyTypeId typeId, const std::string& typeData);

    PropertyTypeId getTypeId() const { return typeId; }
    const std::string& getTypeData() const { return typeData; }

    // Ids must match; the typedata counts only for enums, whose choices are
    // part of what the type is (limits of numbers or element types of lists
    // are not).
    bool operator==(const PropertyType& other) const;
    bool operator!=(const PropertyType& other) const;

private:
    PropertyTypeId typeId;
    std::string typeData;
};

}  // namespace Property
}  // namespace Project
