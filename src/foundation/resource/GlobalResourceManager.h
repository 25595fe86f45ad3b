#pragma once

#include <memory>
#include <string>

#include "foundation/container/AbstractContainer.h"
#include "foundation/misc/Singleton.h"
#include "foundation/resource/AbstractResource.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"

namespace Project {
namespace Setting {
class SettingManager;
}

namespace Resource {

// Where every part of the game finds its data resources: one map per
// resource type, looked up by type and name. Built once at start-up (after
// the parse and map classes of every type are registered), registered as the
// singleton by its owner and kept until shutdown.
class GlobalResourceManager : public Misc::Singleton<GlobalResourceManager> {
public:
    // One empty map per type, made in type order by createResourceMap.
    GlobalResourceManager();
    // Releases the maps from the last type to the first; resources that users
    // still hold live on until they let go.
    ~GlobalResourceManager() override;

    GlobalResourceManager(const GlobalResourceManager&) = delete;
    GlobalResourceManager& operator=(const GlobalResourceManager&) = delete;

    // The loaded resource, for the caller to cast to the type's class; empty
    // when the name is not loaded or the type id is not one of 0..10.
    // Nothing is loaded on demand.
    std::shared_ptr<const AbstractResource> getResource(int typeId, const std::string& name) const;
    // The type's map for loading, reverting and child lookups; null for an id
    // outside 0..10.
    ResourceMap* getResourceMap(int typeId) const;

    // The start-up lists: for each type in order, the list named by the
    // setting "resourceFile." + key, when set. Rooted types load only with a
    // root in "directoryRoot." + key. A list that cannot be opened leaves the
    // type empty.
    void loadStartupLists(const Setting::SettingManager& settings);
    // A level's lists, each joined to the level's folder already. A path's
    // last four characters give its type (anything else is skipped); that
    // type's previous additions are reverted and the list is added in append
    // mode, except that rooted types are only reverted. So only the last list
    // of a type stays in effect, and types the level names no list of keep the
    // previous level's additions.
    void loadLevelLists(const Container::AbstractContainer<std::string>& listPaths);

private:
    std::unique_ptr<ResourceMap> maps[resourceTypeCount];
};

// The registered manager's resource of that type and name as the class T;
// empty when there is no manager, no such resource or one of another class.
template <typename T>
std::shared_ptr<const T> findResourceAs(int typeId, const std::string& name) {
    const GlobalResourceManager* manager = GlobalResourceManager::getInstance();
    if (!manager) return std::shared_ptr<const T>();
    return std::dynamic_pointer_cast<const T>(manager->getResource(typeId, name));
}

}  // namespace Resource
}  // namespace Project
