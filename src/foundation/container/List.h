#pragma once

#include <cassert>
#include <list>

#include "foundation/container/AbstractContainer.h"
#include "foundation/iterator/STLContainerIterator.h"

namespace Project {
namespace Container {

// A doubly linked list in insertion order. Positions stay valid while other
// items come and go, so a holder may erase entries while walking its own
// positions: take the following position before erasing the current one.
template <typename T>
class List : public AbstractContainer<T> {
public:
    typedef std::list<T> StlList;
    typedef typename StlList::iterator Position;
    typedef typename StlList::const_iterator ConstPosition;

    // Appends at the back; always true, duplicates included.
    bool add(const T& item) override {
        pushBack(item);
        return true;
    }
    void clear() override { items.clear(); }
    uint32_t size() const override { return static_cast<uint32_t>(items.size()); }
    bool isEmpty() const override { return items.empty(); }
    Iterator::Iterator<T> getIterator() const override {
        return Iterator::STLContainerIterator<StlList, T>::create(items);
    }

    void pushBack(const T& item) { items.push_back(item); }
    void pushFront(const T& item) { items.push_front(item); }
    // The list must not be empty.
    void popFront() {
        assert(!items.empty());
        items.pop_front();
    }
    // Inserts before the position; returns the new item's position.
    Position insert(Position position, const T& item) { return items.insert(position, item); }
    // False, and nothing changes, at the end position.
    bool eraseAt(Position position) {
        if (position == items.end()) return false;
        items.erase(position);
        return true;
    }

    Position begin() { return items.begin(); }
    ConstPosition begin() const { return items.begin(); }
    Position end() { return items.end(); }
    ConstPosition end() const { return items.end(); }

private:
    StlList items;
};

}  // namespace Container
}  // namespace Project
