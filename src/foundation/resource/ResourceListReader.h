#pragma once

// Reading resource list files: many resources of one type, one after the
// other, each a name (a braced string or a plain word) followed by its body.
// There is no header, count or comment syntax; a '#' is part of a name.
//
// The plain form holds the bodies inline. The rooted form holds names only;
// each body is read from the file  listFolder/root/name + extension  (without
// "listFolder/" for a list in the working folder).
//
// Both readers are bounded by their input: every entry consumes at least its
// name, and the first malformed body ends the list, keeping what came before.

#include <istream>
#include <memory>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/resource/SerializableResource.h"

namespace Project {
namespace Resource {

// Makes a fresh, default object of a type's parse class under a name; its
// read defines the body format of the type's lists.
typedef std::shared_ptr<SerializableResource> (*ResourceParserFactory)(const std::string& name);

typedef Container::Vector<std::shared_ptr<SerializableResource>> ParsedResourceList;

// Appends every entry read, in list order. Empty names are skipped; reading
// ends when no further name can be read or at the first body that leaves the
// stream failed (that object is dropped). listFolder is handed to each body
// so that file names in it are resolved against the list's folder.
void parseResourceList(std::istream& in, const std::string& listFolder, ResourceParserFactory makeResource,
                       ParsedResourceList& parsed);

// Appends one object per name read, whether its own file opened and read or
// not (one that could not keeps its defaults). Each body is read with the
// list's folder as its directory, not the folder of its own file.
void parseRootedResourceList(std::istream& in, const std::string& listFolder, const std::string& directoryRoot,
                             const std::string& fileExtension, ResourceParserFactory makeResource,
                             ParsedResourceList& parsed);

// The file of a rooted entry: listFolder + '/' (when not empty), the root,
// '/', the name and the extension.
std::string rootedResourcePath(const std::string& listFolder, const std::string& directoryRoot,
                               const std::string& name, const std::string& fileExtension);

}  // namespace Resource
}  // namespace Project
