/*
 * Turns a named path array's texts into doubles, keeping item order.
 */
#include "foundation/resource/NumberTables.h"

#include "foundation/resource/ResourcePathArray.h"

namespace Project {
namespace Resource {

Container::Vector<double> readNumberArray(const std::string& arrayName) {
    Container::Vector<double> table;
    std::shared_ptr<const ResourcePathArray> array = findResourceAs<ResourcePathArray>(pathArrayType, arrayName);
    if (!array) return table;
    for (std::uint32_t i = 0; i < array->size(); ++i) {
        double value = 0.0;
        // An item that does not parse is skipped, so positions in the result need not match the
        // array's: items "1", "x", "3" give 1 and 3.
        if (Misc::parseDouble(array->get(i), value)) table.pushBack(value);
    }
    return table;
}

}  // namespace Resource
}  // namespace Project
