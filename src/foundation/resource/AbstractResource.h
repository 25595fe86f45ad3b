#pragma once

#include <string>

namespace Project {
namespace Resource {

// A named, shared, read-only object kept by name in a resource map. The name
// is fixed at construction; by convention it is a slash path ("gui/sliderH").
class AbstractResource {
public:
    explicit AbstractResource(const std::string& name);
    virtual ~AbstractResource();

    // Valid while the resource lives.
    const std::string& getName() const { return name; }

private:
    std::string name;
};

}  // namespace Resource
}  // namespace Project
