#pragma once

#include <cassert>
#include <memory>

#include "foundation/iterator/SubIterator.h"

namespace Project {
namespace Iterator {

// The value handle through which every collection is walked:
//     while (it.hasNext()) use(it.next());
// It owns one sub-iterator, or none (then it is simply exhausted). Copies
// clone the sub-iterator, so two handles never share a position.
template <typename T>
class Iterator {
public:
    // Takes ownership of a newly made sub-iterator.
    explicit Iterator(SubIterator<T>* walker = nullptr) : walker(walker) {}
    Iterator(const Iterator& other) : walker(other.cloneSubIterator()) {}
    Iterator(Iterator&& other) noexcept = default;
    // Clones before releasing its own walker, so self-assignment is harmless.
    Iterator& operator=(const Iterator& other) {
        walker.reset(other.cloneSubIterator());
        return *this;
    }
    Iterator& operator=(Iterator&& other) noexcept = default;
    virtual ~Iterator() = default;

    bool hasNext() const { return walker && walker->hasNext(); }

    // Call only after hasNext() returned true.
    T& next() {
        assert(hasNext());
        return walker->next();
    }

    // A copy of the walker for adapters that wrap this handle; null when empty.
    SubIterator<T>* cloneSubIterator() const { return walker ? walker->clone() : nullptr; }

private:
    std::unique_ptr<SubIterator<T>> walker;
};

}  // namespace Iterator
}  // namespace Project
