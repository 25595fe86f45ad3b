/*
 * Keeps one type's resources by name and loads them from list files. loadList and loadListWithRoot
 * open the file and hand its stream and directory to readList or readListWithRoot. Those parse the
 * whole text into a temporary list with the type's registered factory, and only then pass each
 * entry through the virtual add, so a typed map's override sees every parsed object. Append-mode
 * adds record, in replaced and appendedNames, what revertAppended needs to restore the table.
 */
#include "foundation/resource/ResourceMap.h"

#include <fstream>

#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/resource/ResourceListReader.h"
#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"

namespace Project {
namespace Resource {

namespace {

// Goes through the virtual add, so a typed map converts each object; an entry that add refuses is
// dropped silently and the rest still go in.
void addParsed(ResourceMap& map, const ParsedResourceList& parsed, bool append) {
    for (uint32_t i = 0; i < parsed.size(); ++i) map.add(parsed.get(i), append);
}

}  // namespace

ResourceMap::ResourceMap(int type) : type(type) {}

ResourceMap::~ResourceMap() {}

bool ResourceMap::add(const std::shared_ptr<AbstractResource>& resource, bool append) {
    if (!resource) return false;
    const std::string& name = resource->getName();
    // The stored slot is changed in place when an append replaces the name.
    std::shared_ptr<AbstractResource>* stored = resources.getPointer(name);
    if (stored) {
        if (!append) return false;
        // Only what stood before the first append of the name is put back by
        // a revert; a resource that an earlier append brought goes with it.
        if (!appendedNames.contains(name)) replaced.add(name, *stored);
        *stored = resource;
    } else {
        resources.add(name, resource);
    }
    // A new name is marked too, so a revert removes it; a non-append add never marks, so what it
    // stores survives a revert.
    if (append) appendedNames.add(name);
    return true;
}

std::shared_ptr<const AbstractResource> ResourceMap::get(const std::string& name) const {
    const std::shared_ptr<AbstractResource>* stored = resources.getPointer(name);
    return stored ? *stored : std::shared_ptr<const AbstractResource>();
}

// Example: "a" held x; appends put y and then z under "a" and w under new "b"; the revert sets "a"
// back to x and removes "b".
void ResourceMap::revertAppended() {
    for (Container::Set<std::string>::ConstPosition it = appendedNames.begin(); it != appendedNames.end(); ++it) {
        const std::shared_ptr<AbstractResource>* original = replaced.getPointer(*it);
        if (original) {
            resources.set(*it, *original);
        } else {
            resources.remove(*it);
        }
    }
    // Both records are emptied so the next round of appends starts a fresh history.
    appendedNames.clear();
    replaced.clear();
}

bool ResourceMap::loadList(const std::string& listPath, bool append) {
    // The reader is checked before opening, so a type with no parse class returns false without
    // touching the file.
    if (!findResourceParser(type)) return false;
    std::ifstream file;
    Misc::openReadableFile(file, listPath);
    if (!file.is_open()) return false;
    // File names inside the bodies resolve against the list file's own directory, not the working
    // directory.
    return readList(file, Misc::directoryOfPath(listPath), append);
}

bool ResourceMap::loadListWithRoot(const std::string& listPath, const std::string& directoryRoot, bool append) {
    if (!resourceTypeHasRoot(type) || !findResourceParser(type)) return false;
    std::ifstream file;
    Misc::openReadableFile(file, listPath);
    if (!file.is_open()) return false;
    return readListWithRoot(file, Misc::directoryOfPath(listPath), directoryRoot, append);
}

bool ResourceMap::readList(std::istream& in, const std::string& listFolder, bool append) {
    ResourceParserFactory makeResource = findResourceParser(type);
    if (!makeResource) return false;
    ParsedResourceList parsed;
    parseResourceList(in, listFolder, makeResource, parsed);
    addParsed(*this, parsed, append);
    // True even when the text held nothing usable, since a malformed body only ends the list.
    return true;
}

bool ResourceMap::readListWithRoot(std::istream& in, const std::string& listFolder,
                                   const std::string& directoryRoot, bool append) {
    ResourceParserFactory makeResource = findResourceParser(type);
    if (!resourceTypeHasRoot(type) || !makeResource) return false;
    ParsedResourceList parsed;
    // The second extension names each entry's own file, e.g. ".skl" for skeletons.
    parseRootedResourceList(in, listFolder, directoryRoot, resourceTypeSecondExtension(type), makeResource,
                            parsed);
    addParsed(*this, parsed, append);
    return true;
}

ResourceMap::ResourceTable::ConstPosition ResourceMap::firstChild(const std::string& prefix) const {
    // Names in the directory all begin with prefix + '/', so they follow one
    // another from there; starting at prefix itself would stop at a sibling
    // such as "gui-old" or at a resource named like the directory.
    return resources.lowerBound(prefix + "/");
}

}  // namespace Resource
}  // namespace Project
