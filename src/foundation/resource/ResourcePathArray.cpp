/*
 * Serializes a path array by handing the stream to its vector base, so the body is the vector's
 * own text form and baseDirectory plays no part.
 */
#include "foundation/resource/ResourcePathArray.h"

namespace Project {
namespace Resource {

ResourcePathArray::ResourcePathArray(const std::string& name) : SerializableResource(name) {}

ResourcePathArray::~ResourcePathArray() {}

std::ostream& ResourcePathArray::write(std::ostream& out, const std::string& baseDirectory) const {
    return Container::Vector<std::string>::write(out);
}

std::istream& ResourcePathArray::read(std::istream& in, const std::string& baseDirectory) {
    return Container::Vector<std::string>::read(in, false);
}

}  // namespace Resource
}  // namespace Project
