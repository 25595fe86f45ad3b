#pragma once

namespace Project {
namespace Container {

// Membership: a set of items, or a map seen as the set of its keys.
template <typename T>
class AbstractSet {
public:
    virtual ~AbstractSet() = default;

    virtual bool contains(const T& item) const = 0;
    // True when the item was present and is now gone.
    virtual bool remove(const T& item) = 0;
};

}  // namespace Container
}  // namespace Project
