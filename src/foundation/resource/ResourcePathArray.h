#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/resource/SerializableResource.h"

namespace Project {
namespace Resource {

// A named list of texts kept in a data file: file paths, setting keys,
// numbers written as text. Users read it as the vector it is.
//
// Body: the item count, a line end, then each item as a braced string and a
// line end. Reading stops at the first item that cannot be read and keeps the
// items before it; the count never sizes anything up front.
class ResourcePathArray : public SerializableResource, public Container::Vector<std::string> {
public:
    explicit ResourcePathArray(const std::string& name);
    ~ResourcePathArray() override;

    // The directory is not used: the items are texts, not file names.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
};

}  // namespace Resource
}  // namespace Project
