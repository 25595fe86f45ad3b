/*
 * Serializes a path map by handing the stream to its map base, so the body is the map's own text
 * form and baseDirectory plays no part.
 */
#include "foundation/resource/ResourcePathMap.h"

namespace Project {
namespace Resource {

ResourcePathMap::ResourcePathMap(const std::string& name) : SerializableResource(name) {}

ResourcePathMap::~ResourcePathMap() {}

std::ostream& ResourcePathMap::write(std::ostream& out, const std::string& baseDirectory) const {
    return Container::Map<std::string, std::string>::write(out);
}

std::istream& ResourcePathMap::read(std::istream& in, const std::string& baseDirectory) {
    return Container::Map<std::string, std::string>::read(in, false);
}

}  // namespace Resource
}  // namespace Project
