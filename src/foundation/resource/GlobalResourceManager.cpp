/*
 * Holds one ResourceMap per resource type, indexed by type id, and routes lookups and list loading
 * to them. The constructor fills the slots with createResourceMap before any load call, and the
 * load methods then use the slots directly. Start-up lists come from settings, one per type. Level
 * lists are routed by file extension, and each one reverts its type's earlier appended entries
 * before adding its own.
 */
#include "foundation/resource/GlobalResourceManager.h"

#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Resource {

GlobalResourceManager::GlobalResourceManager() {
    for (int typeId = 0; typeId < resourceTypeCount; ++typeId) maps[typeId] = createResourceMap(typeId);
}

// The elements of an array are destroyed in the reverse order of their
// construction, so the maps go from the last type to the first by themselves.
GlobalResourceManager::~GlobalResourceManager() {}

std::shared_ptr<const AbstractResource> GlobalResourceManager::getResource(int typeId,
                                                                           const std::string& name) const {
    ResourceMap* map = getResourceMap(typeId);
    // An invalid type id gives an empty pointer rather than an error.
    return map ? map->get(name) : std::shared_ptr<const AbstractResource>();
}

ResourceMap* GlobalResourceManager::getResourceMap(int typeId) const {
    return isResourceType(typeId) ? maps[typeId].get() : nullptr;
}

void GlobalResourceManager::loadStartupLists(const Setting::SettingManager& settings) {
    for (int typeId = 0; typeId < resourceTypeCount; ++typeId) {
        const std::string key = resourceTypeKey(typeId);
        const std::string listPath = settings.get("resourceFile." + key).getString();
        // An unset setting skips the type and leaves its map as it was.
        if (listPath.empty()) continue;
        if (!resourceTypeHasRoot(typeId)) {
            maps[typeId]->loadList(listPath, false);
            continue;
        }
        const std::string root = settings.get("directoryRoot." + key).getString();
        // A rooted type with no root setting is skipped even when its list is set.
        if (!root.empty()) maps[typeId]->loadListWithRoot(listPath, root, false);
    }
}

void GlobalResourceManager::loadLevelLists(const Container::AbstractContainer<std::string>& listPaths) {
    Iterator::Iterator<std::string> paths = listPaths.getIterator();
    while (paths.hasNext()) {
        const std::string path = paths.next();
        // Shorter paths cannot supply the four characters that substr takes; a path of exactly
        // four characters is used whole as its extension.
        if (path.size() <= 3) continue;
        const int typeId = resourceTypeFromExtension(path.substr(path.size() - 4));
        if (!isResourceType(typeId)) continue;
        // The revert comes before the load, so a second list of the same type in one call replaces
        // the first one's additions; true selects append mode.
        maps[typeId]->revertAppended();
        if (!resourceTypeHasRoot(typeId)) maps[typeId]->loadList(path, true);
    }
}

}  // namespace Resource
}  // namespace Project
