// Arbitrary bytes against PropertyTable::read, with a table holding a
// property of every type a file can hold, lists (also lists of lists and of
// shapes) among them. The first byte picks a limit set for the numbers; the
// rest is the text.
//
// Besides "no crash, no huge allocation, no endless loop", it checks that
// the table, once written, is stable: read into a fresh table and written
// again, it gives the same text.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/math/Vector2.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/PropertyType.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "geometry/spatial/Vertex2D.h"
#include "level/property/MapObjectLinkProperty.h"

using namespace Project;
using Property::PropertyTable;
using Property::PropertyType;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool allFinite(const std::string& text) {
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

// One property of every type that can be made from a descriptor, the shape
// and link kinds of the higher layers among them.
PropertyTable makeTable(int limits) {
    Property::registerShapePropertyKind();
    Property::registerMapObjectLinkPropertyKind();
    const std::string numberLimits = limits % 2 ? "< min: -5 max: 100 >" : "";
    const struct {
        const char* name;
        Property::PropertyTypeId type;
        std::string typeData;
    } entries[] = {
        {"int:", Property::intType, numberLimits},
        {"double:", Property::doubleType, numberLimits},
        {"bool:", Property::boolType, ""},
        {"enum:", Property::enumType, "left center right"},
        {"string:", Property::stringType, limits % 3 ? "singleLine" : ""},
        {"file:", Property::filenameType, "a/b.png"},
        {"time:", Property::timeType, limits % 2 ? "< min: m0 >" : ""},
        {"vec:", Property::vector2Type, ""},
        {"transform:", Property::transform2DType, ""},
        {"color:", Property::colorType, ""},
        {"pack:", Property::colorPackType, ""},
        {"angle:", Property::angleType, ""},
        {"shape:", Property::spatialObjectType, limits % 4 ? "circle abox polygon curve" : ""},
        {"link:", Property::mapObjectLinkType, ""},
        {"points:", Property::listType, "< type: {vec2} >"},
        {"shapes:", Property::listType, "< type: {spatial_obj} >"},
        {"nested:", Property::listType,
         "< type: {list} typedata: {< type: {list} typedata: {< type: {int} >} >} >"},
        {"untyped:", Property::listType, ""},
    };
    PropertyTable table;
    for (const auto& entry : entries) {
        std::shared_ptr<Property::Property> made =
            Property::createProperty(PropertyType(entry.type, entry.typeData), entry.name);
        if (made) table.set(entry.name, made);
    }
    return table;
}

std::string written(const PropertyTable& table) {
    std::ostringstream out;
    table.write(out, "base");
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int limits = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    PropertyTable table = makeTable(limits);
    std::istringstream in(text);
    PropertyTable::NameSet names;
    table.read(in, "base", &names);

    const std::string first = written(table);
    PropertyTable copy = makeTable(limits);
    std::istringstream back(first);
    copy.read(back, "base");
    const std::string second = written(copy);
    if (!allFinite(second)) return 0;
    PropertyTable third = makeTable(limits);
    std::istringstream backAgain(second);
    third.read(backAgain, "base");
    require(!backAgain.fail());
    require(written(third) == second);
    return 0;
}
