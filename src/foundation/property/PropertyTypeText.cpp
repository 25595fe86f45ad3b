/*
 * Writes and reads a property type descriptor through a PropertyTable. Writing adds the type's
 * name, and any non-empty typedata, as string entries. Reading registers two string properties
 * with empty defaults under the same keys and lets the table fill them. It then hands the results
 * to PropertyType::set, which drops typedata for types that carry none.
 */
#include "foundation/property/PropertyTypeText.h"

#include <memory>
#include <string>

#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"

namespace Project {
namespace Property {

namespace {

const char* const typeKey = "type:";
const char* const typeDataKey = "typedata:";

}  // namespace

std::ostream& writePropertyType(std::ostream& out, const PropertyType& type) {
    PropertyTable table;
    table.addString(typeKey, typeName(type.getTypeId()));
    if (typeCarriesTypeData(type.getTypeId()) && !type.getTypeData().empty()) {
        table.addString(typeDataKey, type.getTypeData());
    }
    return table.write(out, std::string());
}

std::istream& readPropertyType(std::istream& in, PropertyType& type) {
    std::shared_ptr<StringProperty> name = std::make_shared<StringProperty>(typeKey, "");
    std::shared_ptr<StringProperty> typeData = std::make_shared<StringProperty>(typeDataKey, "");
    PropertyTable table;
    table.set(typeKey, name);
    table.set(typeDataKey, typeData);
    table.read(in, std::string());
    // A missing or unknown name stays empty or unmatched, and typeIdFromName turns it into noType.
    type.set(typeIdFromName(name->getValue()), typeData->getValue());
    return in;
}

}  // namespace Property
}  // namespace Project
