#pragma once

#include "foundation/iterator/Iterator.h"
#include "foundation/iterator/SubIterator.h"

namespace Project {
namespace Iterator {

// Walks the keys of an ordered map in ascending order, copying nothing.
// Changing a key through the reference is a caller error.
template <typename M>
class STLMapKeyIterator : public SubIterator<typename M::key_type> {
public:
    typedef typename M::key_type Key;
    typedef typename M::const_iterator Position;

    STLMapKeyIterator(Position current, Position end) : current(current), end(end) {}

    static Iterator<Key> create(const M& map) {
        return Iterator<Key>(new STLMapKeyIterator(map.begin(), map.end()));
    }

    bool hasNext() const override { return current != end; }

    Key& next() override {
        Key& key = const_cast<Key&>(current->first);
        ++current;
        return key;
    }

    SubIterator<Key>* clone() const override { return new STLMapKeyIterator(current, end); }

private:
    Position current;
    Position end;
};

}  // namespace Iterator
}  // namespace Project
