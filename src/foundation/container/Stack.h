#pragma once

#include <cassert>
#include <list>

#include "foundation/container/AbstractContainer.h"
#include "foundation/iterator/STLContainerIterator.h"

namespace Project {
namespace Container {

// A stack over a linked list whose back is the top; walked bottom to top.
template <typename T>
class Stack : public AbstractContainer<T> {
public:
    typedef std::list<T> StlList;

    // Pushes on top; always true.
    bool add(const T& item) override {
        items.push_back(item);
        return true;
    }
    void clear() override { items.clear(); }
    uint32_t size() const override { return static_cast<uint32_t>(items.size()); }
    bool isEmpty() const override { return items.empty(); }
    Iterator::Iterator<T> getIterator() const override {
        return Iterator::STLContainerIterator<StlList, T>::create(items);
    }

    // pop and top need a non-empty stack.
    void pop() {
        assert(!items.empty());
        items.pop_back();
    }
    T& top() {
        assert(!items.empty());
        return items.back();
    }
    const T& top() const {
        assert(!items.empty());
        return items.back();
    }

private:
    StlList items;
};

}  // namespace Container
}  // namespace Project
