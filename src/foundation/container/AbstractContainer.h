#pragma once

#include <cstdint>

#include "foundation/iterator/Iterator.h"

namespace Project {
namespace Container {

// A collection that takes items, counts them, empties and is walked. Items are
// held by value: a shared reference keeps its object alive, a weak one does
// not (its users drop expired ones), a plain pointer is never deleted.
template <typename T>
class AbstractContainer {
public:
    virtual ~AbstractContainer() = default;

    // True when the item went in; a set or a map refuses a duplicate.
    virtual bool add(const T& item) = 0;
    virtual void clear() = 0;
    virtual uint32_t size() const = 0;
    virtual bool isEmpty() const = 0;
    virtual Iterator::Iterator<T> getIterator() const = 0;

    // Adds everything the handle yields, in its order, ignoring the results, so
    // a set or map keeps the first of equal items. U need only convert to T (a
    // walk over shared references fills a container of weak ones).
    template <typename U>
    void addAll(Iterator::Iterator<U> items) {
        while (items.hasNext()) add(items.next());
    }
};

}  // namespace Container
}  // namespace Project
