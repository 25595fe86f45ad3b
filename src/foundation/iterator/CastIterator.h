#pragma once

#include <memory>

#include "foundation/iterator/Iterator.h"
#include "foundation/iterator/SubIterator.h"

namespace Project {
namespace Iterator {

// Yields the items of another walker converted to To (a shared reference to a
// shared reference to const, say). The converted item lives in a member until
// the following next(); callers copy it at once.
template <typename To, typename From>
class CastIterator : public SubIterator<To> {
public:
    // Takes ownership of the inner walker, which may be null.
    explicit CastIterator(SubIterator<From>* inner) : inner(inner), current() {}
    // Walks a clone of the handle's walker from its present position.
    explicit CastIterator(const Iterator<From>& items) : inner(items.cloneSubIterator()), current() {}

    static Iterator<To> create(const Iterator<From>& items) {
        return Iterator<To>(new CastIterator(items));
    }

    bool hasNext() const override { return inner && inner->hasNext(); }

    To& next() override {
        current = inner->next();
        return current;
    }

    SubIterator<To>* clone() const override {
        return new CastIterator(inner ? inner->clone() : nullptr);
    }

private:
    std::unique_ptr<SubIterator<From>> inner;
    To current;
};

}  // namespace Iterator
}  // namespace Project
