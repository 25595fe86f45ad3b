#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/resource/SerializableResource.h"

namespace Project {
namespace Resource {

// A named text-to-text table kept in a data file (sprite names by symbol,
// sounds by speed, angles by node name), ordered by key byte-wise. Users look
// keys up through the map it is.
//
// Body: the entry count, a line end, then for each entry in key order the key
// and the value as braced strings, each followed by a line end. A key read
// twice keeps the later value; reading stops at the first key or value that
// cannot be read and keeps the entries before it.
class ResourcePathMap : public SerializableResource, public Container::Map<std::string, std::string> {
public:
    explicit ResourcePathMap(const std::string& name);
    ~ResourcePathMap() override;

    // The directory is not used: keys and values are texts, not file names.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
};

}  // namespace Resource
}  // namespace Project
