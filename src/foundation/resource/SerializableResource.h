#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "foundation/resource/AbstractResource.h"

namespace Project {
namespace Resource {

// A resource with a text body, as it follows the resource's name in a
// resource list file or fills a file of its own.
//
// baseDirectory is the folder of the file that holds (or will hold) the
// text: readers resolve relative file names against it, writers make file
// names relative to it. A reader that meets malformed text leaves the stream
// failed; that is its only way of reporting, and the caller then discards the
// object.
class SerializableResource : public AbstractResource {
public:
    explicit SerializableResource(const std::string& name);
    ~SerializableResource() override;

    virtual std::ostream& write(std::ostream& out, const std::string& baseDirectory) const = 0;
    virtual std::istream& read(std::istream& in, const std::string& baseDirectory) = 0;
};

}  // namespace Resource
}  // namespace Project
