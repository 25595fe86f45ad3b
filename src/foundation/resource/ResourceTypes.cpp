/*
 * Maps each type id to its key and extensions through one fixed table indexed by id; each lookup
 * checks the id range and answers an empty string outside it.
 */
#include "foundation/resource/ResourceTypes.h"

namespace Project {
namespace Resource {

namespace {

struct TypeEntry {
    const char* key;
    const char* extension;
    const char* secondExtension;  // empty for types without a root
};

// Entries are found by index, so their order must follow ResourceTypeId; a type is rooted exactly
// when its second extension is not empty.
const TypeEntry typeTable[resourceTypeCount] = {
    {"sprite", ".spd", ""},
    {"pathArray", ".par", ""},
    {"pathMap", ".pma", ""},
    {"shapeList", ".shd", ""},
    {"font", ".ftd", ""},
    {"slideshowAnim", ".sad", ".san"},
    {"slotLayerMap", ".sld", ""},
    {"skeleton", ".skd", ".skl"},
    {"pose", ".pod", ".pos"},
    {"skeletonAnim", ".kad", ".kan"},
    {"sound", ".snd", ""},
};

}  // namespace

bool isResourceType(int typeId) { return typeId >= 0 && typeId < resourceTypeCount; }

std::string resourceTypeKey(int typeId) {
    return isResourceType(typeId) ? typeTable[typeId].key : std::string();
}

std::string resourceTypeExtension(int typeId) {
    return isResourceType(typeId) ? typeTable[typeId].extension : std::string();
}

std::string resourceTypeSecondExtension(int typeId) {
    return isResourceType(typeId) ? typeTable[typeId].secondExtension : std::string();
}

bool resourceTypeHasRoot(int typeId) { return !resourceTypeSecondExtension(typeId).empty(); }

// A linear scan with exact comparison, so ".SPD" or "spd" give resourceTypeCount.
int resourceTypeFromExtension(const std::string& extension) {
    for (int typeId = 0; typeId < resourceTypeCount; ++typeId) {
        if (extension == typeTable[typeId].extension) return typeId;
    }
    return resourceTypeCount;
}

}  // namespace Resource
}  // namespace Project
