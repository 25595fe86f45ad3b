#pragma once

#include <cassert>
#include <istream>
#include <ostream>
#include <utility>
#include <vector>

#include "foundation/container/AbstractContainer.h"
#include "foundation/container/ContainerText.h"
#include "foundation/iterator/STLContainerIterator.h"

namespace Project {
namespace Container {

// A growable array in index order. Any change of its size invalidates walks
// in progress.
template <typename T>
class Vector : public AbstractContainer<T> {
public:
    typedef std::vector<T> StlVector;

    Vector() = default;
    // Empty, with room for count items (for builders that know their size).
    explicit Vector(uint32_t count) { items.reserve(count); }

    // Appends at the end; always true, duplicates included.
    bool add(const T& item) override {
        pushBack(item);
        return true;
    }
    void clear() override { items.clear(); }
    uint32_t size() const override { return static_cast<uint32_t>(items.size()); }
    bool isEmpty() const override { return items.empty(); }
    Iterator::Iterator<T> getIterator() const override {
        return Iterator::STLContainerIterator<StlVector, T>::create(items);
    }

    void pushBack(const T& item) { items.push_back(item); }

    // at, first and last test the index (in debug builds); get and set do not.
    T& at(uint32_t index) {
        assert(index < items.size());
        return items[index];
    }
    const T& at(uint32_t index) const {
        assert(index < items.size());
        return items[index];
    }
    T& get(uint32_t index) { return items[index]; }
    const T& get(uint32_t index) const { return items[index]; }
    T& set(uint32_t index, const T& item) { return items[index] = item; }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(size() - 1); }
    const T& last() const { return at(size() - 1); }

    // Moves the last item into the hole, so the order of the rest is not kept.
    void removeAt(uint32_t index) {
        assert(index < items.size());
        if (index + 1 < items.size()) items[index] = std::move(items.back());
        items.pop_back();
    }

    // New items are value-initialised (zero, null, or default-constructed).
    void resize(uint32_t count) { items.resize(count); }

    std::ostream& write(std::ostream& out) const { return writeVector(out, items); }
    std::istream& read(std::istream& in, bool append) { return readVector(in, items, append); }

private:
    StlVector items;
};

// A vector nested in another container is written in its own form.
template <typename T>
struct ItemText<Vector<T>> {
    static void write(std::ostream& out, const Vector<T>& vector) { vector.write(out); }
    static void read(std::istream& in, Vector<T>& vector) { vector.read(in, false); }
};

}  // namespace Container
}  // namespace Project
