#pragma once

#include <istream>
#include <memory>
#include <string>
#include <utility>

#include "foundation/container/AbstractContainer.h"
#include "foundation/container/Map.h"
#include "foundation/container/Set.h"
#include "foundation/resource/AbstractResource.h"
#include "foundation/resource/ResourcePaths.h"

namespace Project {
namespace Resource {

// Every loaded resource of one type, by name (byte-wise order).
//
// A level's lists are added in append mode: a resource of a name already
// taken replaces it, and the next revert puts back what stood there before
// the first such replacement and drops the names the level brought.
//
// Invariant: every name in replaced and in appendedNames is a key of
// resources.
class ResourceMap {
public:
    explicit ResourceMap(int type);
    virtual ~ResourceMap();

    ResourceMap(const ResourceMap&) = delete;
    ResourceMap& operator=(const ResourceMap&) = delete;

    int getType() const { return type; }

    // Stores resource under its name; true when it was stored. An empty
    // pointer is refused. A taken name is refused unless append is set, in
    // which case the new resource takes the name's place. Typed maps override
    // this to turn what a list parsed into what they keep, then call it.
    virtual bool add(const std::shared_ptr<AbstractResource>& resource, bool append);
    // Empty when no resource of that name is loaded.
    std::shared_ptr<const AbstractResource> get(const std::string& name) const;
    // Undoes every append-mode addition since the last revert: a replaced
    // name gets back what it held before its first replacement, a name that
    // appending brought is removed.
    void revertAppended();

    // Reads a list file in the plain form and adds its resources in list
    // order. True when the file could be opened, whatever it held; false, and
    // nothing changes, when it could not or the type has no registered reader.
    bool loadList(const std::string& listPath, bool append);
    // The same for a list that names one file per resource under
    // directoryRoot; only the rooted types have such lists, any other type
    // reads nothing and gives false.
    bool loadListWithRoot(const std::string& listPath, const std::string& directoryRoot, bool append);
    // The list text itself, with the folder that file names in it are
    // relative to; false when the type has no registered reader.
    bool readList(std::istream& in, const std::string& listFolder, bool append);
    bool readListWithRoot(std::istream& in, const std::string& listFolder, const std::string& directoryRoot,
                          bool append);

    // Appends (the rest of the name, resource) for every resource of type T
    // named prefix + '/' + a rest without a further '/', in name order; true
    // when any went in.
    template <typename T>
    bool getChildResources(const std::string& prefix,
                           Container::AbstractContainer<std::pair<std::string, std::shared_ptr<const T>>>& children) const;
    // The same walk, appending the resources alone.
    template <typename T>
    bool getChildResourceValues(const std::string& prefix,
                                Container::AbstractContainer<std::shared_ptr<const T>>& children) const;

private:
    typedef Container::Map<std::string, std::shared_ptr<AbstractResource>> ResourceTable;

    // The first position of the walk over names in prefix's directory.
    ResourceTable::ConstPosition firstChild(const std::string& prefix) const;
    // The walk both child lookups share: hands (full name, resource) of every
    // resource of type T directly in prefix's directory to append, in name
    // order; true when append took any.
    template <typename T, typename Append>
    bool appendChildren(const std::string& prefix, Append append) const;

    const int type;
    ResourceTable resources;
    // For each name that an append replaced, what it held before any append.
    ResourceTable replaced;
    Container::Set<std::string> appendedNames;
};

template <typename T, typename Append>
bool ResourceMap::appendChildren(const std::string& prefix, Append append) const {
    bool appended = false;
    for (ResourceTable::ConstPosition it = firstChild(prefix);
         it != resources.end() && isPathInDirectory(prefix, it->first); ++it) {
        if (!isPathDirectlyInDirectory(prefix, it->first)) continue;
        std::shared_ptr<const T> resource = std::dynamic_pointer_cast<const T>(it->second);
        if (resource && append(it->first, resource)) appended = true;
    }
    return appended;
}

template <typename T>
bool ResourceMap::getChildResources(
    const std::string& prefix,
    Container::AbstractContainer<std::pair<std::string, std::shared_ptr<const T>>>& children) const {
    return appendChildren<T>(prefix, [&](const std::string& name, const std::shared_ptr<const T>& resource) {
        return children.add(std::make_pair(name.substr(prefix.size() + 1), resource));
    });
}

template <typename T>
bool ResourceMap::getChildResourceValues(const std::string& prefix,
                                         Container::AbstractContainer<std::shared_ptr<const T>>& children) const {
    return appendChildren<T>(prefix, [&](const std::string&, const std::shared_ptr<const T>& resource) {
        return children.add(resource);
    });
}

}  // namespace Resource
}  // namespace Project
