/*
 * Parses resource lists into a caller's vector: readName yields the next non-empty name, the
 * type's factory makes a default object for it, and that object reads its body either inline from
 * the list stream or from its own file, whose path rootedResourcePath builds.
 */
#include "foundation/resource/ResourceListReader.h"

#include <fstream>

#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Resource {

namespace {

// The next non-empty name; false at the end of the names.
bool readName(std::istream& in, std::string& name) {
    // A failed read ends the names; an empty name is passed over and the next one tried.
    while (Misc::readBracedString(in, name)) {
        if (!name.empty()) return true;
    }
    return false;
}

}  // namespace

void parseResourceList(std::istream& in, const std::string& listFolder, ResourceParserFactory makeResource,
                       ParsedResourceList& parsed) {
    std::string name;
    while (readName(in, name)) {
        std::shared_ptr<SerializableResource> resource = makeResource(name);
        // A factory that returns null ends the whole list, not just this entry.
        if (!resource) return;
        resource->read(in, listFolder);
        // A body that failed leaves no telling where the next name starts.
        if (!in) return;
        parsed.add(resource);
    }
}

void parseRootedResourceList(std::istream& in, const std::string& listFolder, const std::string& directoryRoot,
                             const std::string& fileExtension, ResourceParserFactory makeResource,
                             ParsedResourceList& parsed) {
    std::string name;
    while (readName(in, name)) {
        std::shared_ptr<SerializableResource> resource = makeResource(name);
        if (!resource) return;
        std::ifstream file;
        Misc::openReadableFile(file, rootedResourcePath(listFolder, directoryRoot, name, fileExtension));
        // The own file has its own stream, so a failed read there cannot desync the list; the
        // entry is still added.
        if (file.is_open()) resource->read(file, listFolder);
        parsed.add(resource);
    }
}

std::string rootedResourcePath(const std::string& listFolder, const std::string& directoryRoot,
                               const std::string& name, const std::string& fileExtension) {
    // Example: listFolder "data", root "skel", name "hero", extension ".skl" give
    // "data/skel/hero.skl"; an empty listFolder gives "skel/hero.skl".
    std::string prefix = listFolder.empty() ? std::string() : listFolder + "/";
    return prefix + directoryRoot + "/" + name + fileExtension;
}

}  // namespace Resource
}  // namespace Project
