/*
 * Maps property type ids to the names map profiles use and back, and tells which types keep
 * typedata. PropertyType uses that table, so set drops typedata for ids without it, and equality
 * compares typedata only for enums. Both arrays are indexed by id, so their order must follow the
 * enum's numbering.
 */
#include "foundation/property/PropertyType.h"

namespace Project {
namespace Property {

namespace {

const int namedTypeCount = 15;

const char* const typeNames[namedTypeCount] = {
    "int", "double", "bool", "enum", "string", "filename", "time", "vec2",
    "transform2D", "color", "color_pack", "angle", "spatial_obj", "map_obj_link",
    "list"};

const bool typeDataCarried[namedTypeCount] = {
    true,  true,  false, true,  true, true, true, false,
    false, false, false, false, true, true, true};

// Guards every array lookup: noType (15) and any negative or larger id fall outside, so typeName
// gives "null" and typeCarriesTypeData gives false.
bool isNamedType(PropertyTypeId typeId) { return typeId >= 0 && typeId < namedTypeCount; }

}  // namespace

std::string typeName(PropertyTypeId typeId) {
    return isNamedType(typeId) ? typeNames[typeId] : "null";
}

PropertyTypeId typeIdFromName(const std::string& name) {
    if (name.empty()) return noType;
    for (int id = 0; id < namedTypeCount; ++id) {
        if (name == typeNames[id]) return static_cast<PropertyTypeId>(id);
    }
    // Checked only after no exact name matched; typeName never gives it back, so a type read as
    // "float" is written again as "double".
    if (name == "float") return doubleType;
    return noType;
}

bool typeCarriesTypeData(PropertyTypeId typeId) {
    return isNamedType(typeId) && typeDataCarried[typeId];
}

PropertyType::PropertyType() : typeId(noType) {}

// typeId starts as noType before set assigns it, so the member is never read uninitialised.
PropertyType::PropertyType(PropertyTypeId typeId, const std::string& typeData) : typeId(noType) {
    set(typeId, typeData);
}

void PropertyType::set(PropertyTypeId newTypeId, const std::string& newTypeData) {
    typeId = newTypeId;
    typeData = typeCarriesTypeData(newTypeId) ? newTypeData : std::string();
}

bool PropertyType::operator==(const PropertyType& other) const {
    if (typeId != other.typeId) return false;
    return typeId != enumType || typeData == other.typeData;
}

bool PropertyType::operator!=(const PropertyType& other) const { return !(*this == other); }

}  // namespace Property
}  // namespace Project
