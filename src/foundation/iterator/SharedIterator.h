#pragma once

#include <cassert>
#include <memory>

#include "foundation/iterator/Iterator.h"
#include "foundation/iterator/SubIterator.h"

namespace Project {
namespace Iterator {

// Yields the objects behind a walk over shared references, so that callers
// use the objects without handling the references. The references walked
// must not be empty.
template <typename T>
class SharedIterator : public SubIterator<T> {
public:
    // Takes ownership of the inner walker, which may be null.
    explicit SharedIterator(SubIterator<std::shared_ptr<T>>* inner) : inner(inner) {}
    explicit SharedIterator(const Iterator<std::shared_ptr<T>>& items)
        : inner(items.cloneSubIterator()) {}

    static Iterator<T> create(const Iterator<std::shared_ptr<T>>& items) {
        return Iterator<T>(new SharedIterator(items));
    }

    bool hasNext() const override { return inner && inner->hasNext(); }

    T& next() override {
        std::shared_ptr<T>& reference = inner->next();
        assert(reference);
        return *reference;
    }

    SubIterator<T>* clone() const override {
        return new SharedIterator(inner ? inner->clone() : nullptr);
    }

private:
    std::unique_ptr<SubIterator<std::shared_ptr<T>>> inner;
};

}  // namespace Iterator
}  // namespace Project
