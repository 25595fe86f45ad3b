#pragma once

#include "foundation/iterator/Iterator.h"
#include "foundation/iterator/SubIterator.h"

namespace Project {
namespace Iterator {

// Walks a standard sequence or set (list, vector, set) from a position to an end.
//
// Items are handed out as T& even when reached through a const container, so
// that const holders can still walk; changing a set item's ordering through
// the reference is a caller error.
template <typename C, typename T = typename C::value_type>
class STLContainerIterator : public SubIterator<T> {
public:
    typedef typename C::const_iterator Position;

    STLContainerIterator(Position current, Position end) : current(current), end(end) {}

    // A handle over the whole container, first item to last.
    static Iterator<T> create(const C& container) {
        return Iterator<T>(new STLContainerIterator(container.begin(), container.end()));
    }

    bool hasNext() const override { return current != end; }

    T& next() override {
        T& item = const_cast<T&>(*current);
        ++current;
        return item;
    }

    SubIterator<T>* clone() const override { return new STLContainerIterator(current, end); }

private:
    Position current;
    Position end;
};

}  // namespace Iterator
}  // namespace Project
