#pragma once

#include <utility>

#include "foundation/iterator/Iterator.h"
#include "foundation/iterator/SubIterator.h"

namespace Project {
namespace Iterator {

// Walks an ordered map as (key, value) copies. Each next() copies the entry
// into one cached pair and returns that; the reference is overwritten by the
// following next(), and changing it changes nothing in the map.
template <typename M>
class STLMapPairIterator : public SubIterator<std::pair<typename M::key_type, typename M::mapped_type>> {
public:
    typedef std::pair<typename M::key_type, typename M::mapped_type> Pair;
    typedef typename M::const_iterator Position;

    STLMapPairIterator(Position current, Position end) : current(current), end(end), cached() {}

    static Iterator<Pair> create(const M& map) {
        return Iterator<Pair>(new STLMapPairIterator(map.begin(), map.end()));
    }

    bool hasNext() const override { return current != end; }

    Pair& next() override {
        cached.first = current->first;
        cached.second = current->second;
        ++current;
        return cached;
    }

    // The clone starts with an empty cached pair; its next() fills it.
    SubIterator<Pair>* clone() const override { return new STLMapPairIterator(current, end); }

private:
    Position current;
    Position end;
    Pair cached;
};

}  // namespace Iterator
}  // namespace Project
