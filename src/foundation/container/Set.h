#pragma once

#include <functional>
#include <set>

#include "foundation/container/AbstractContainer.h"
#include "foundation/container/AbstractSet.h"
#include "foundation/iterator/STLContainerIterator.h"

namespace Project {
namespace Container {

// An ordered set of unique items, ascending by Compare (pointers by address).
template <typename T, typename Compare = std::less<T>>
class Set : public AbstractSet<T>, public AbstractContainer<T> {
public:
    typedef std::set<T, Compare> StlSet;
    typedef typename StlSet::const_iterator ConstPosition;

    // False, and nothing changes, when an equal item is already present.
    bool add(const T& item) override { return items.insert(item).second; }
    void clear() override { items.clear(); }
    uint32_t size() const override { return static_cast<uint32_t>(items.size()); }
    bool isEmpty() const override { return items.empty(); }
    Iterator::Iterator<T> getIterator() const override {
        return Iterator::STLContainerIterator<StlSet, T>::create(items);
    }

    bool contains(const T& item) const override { return items.find(item) != items.end(); }
    bool remove(const T& item) override { return items.erase(item) > 0; }

    ConstPosition begin() const { return items.begin(); }
    ConstPosition end() const { return items.end(); }

private:
    StlSet items;
};

}  // namespace Container
}  // namespace Project
