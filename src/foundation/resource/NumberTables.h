#pragma once

// Tables of numbers written as the texts of path arrays and path maps (draw
// levels, widths, speeds): the lookups that read them by name. Texts that
// are no number are skipped.

#include <map>
#include <memory>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"

namespace Project {
namespace Resource {

// The numbers among the path array's texts, in order; empty without it.
Container::Vector<double> readNumberArray(const std::string& arrayName);

// The path map's entries whose key is a number, each with the resource of
// type typeId that its value names (empty where there is none); an empty
// table without the map.
template <typename T>
std::map<double, std::shared_ptr<const T>> readNumberKeyedResources(const std::string& mapName, int typeId) {
    std::map<double, std::shared_ptr<const T>> table;
    std::shared_ptr<const ResourcePathMap> map = findResourceAs<ResourcePathMap>(pathMapType, mapName);
    if (!map) return table;
    for (const auto& entry : *map) {
        double key = 0.0;
        if (Misc::parseDouble(entry.first, key)) table[key] = findResourceAs<T>(typeId, entry.second);
    }
    return table;
}

}  // namespace Resource
}  // namespace Project
