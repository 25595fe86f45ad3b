#pragma once

// An ordered list of transforms plus a stack of temporary ones, with their
// composition cached. The base of the per-object sprite drawing state, which
// keeps two entries: entry 1 is the object's placement, entry 0 applies after
// it.
//
// Invariant: composed = identity, composed with each stack entry from the top
// down to the bottom, then with each list entry from the last to entry 0. A
// point passes through the most recently pushed transform first and through
// list entry 0 last.

#include <cstdint>

#include "foundation/container/Stack.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Transform2D.h"

namespace Project {
namespace Math {

class TransformChain {
public:
    // Empty list, empty stack, identity composition.
    TransformChain() = default;

    // Resizes the list to count entries (new entries are identities).
    void setCount(uint32_t count);
    uint32_t getCount() const { return list.size(); }
    // Indices must be below getCount().
    const Transform2D& getItem(uint32_t index) const;
    void setItem(uint32_t index, const Transform2D& transform);

    // The pushed transform applies before everything already in the chain.
    void push(const Transform2D& transform);
    // The most recently pushed transform; the stack must not be empty.
    const Transform2D& top() const;

    const Transform2D& getComposed() const { return composed; }
    // Rebuilds the composition from the identity as the invariant says.
    void recompute();

private:
    Container::Vector<Transform2D> list;
    Container::Stack<Transform2D> stack;
    Transform2D composed;
};

}  // namespace Math
}  // namespace Project
