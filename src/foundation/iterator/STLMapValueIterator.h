#pragma once

#include "foundation/iterator/Iterator.h"
#include "foundation/iterator/SubIterator.h"

namespace Project {
namespace Iterator {

// Walks the values of an ordered map or multimap in the map's order. The
// references point into the map itself: nothing is copied.
template <typename M>
class STLMapValueIterator : public SubIterator<typename M::mapped_type> {
public:
    typedef typename M::mapped_type Value;
    typedef typename M::const_iterator Position;

    STLMapValueIterator(Position current, Position end) : current(current), end(end) {}

    static Iterator<Value> create(const M& map) {
        return Iterator<Value>(new STLMapValueIterator(map.begin(), map.end()));
    }

    bool hasNext() const override { return current != end; }

    Value& next() override {
        Value& value = const_cast<Value&>(current->second);
        ++current;
        return value;
    }

    SubIterator<Value>* clone() const override { return new STLMapValueIterator(current, end); }

private:
    Position current;
    Position end;
};

}  // namespace Iterator
}  // namespace Project
