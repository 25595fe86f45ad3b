#include "foundation/math/TransformChain.h"

#include <vector>

namespace Project {
namespace Math {

void TransformChain::setCount(uint32_t count)
{
    list.resize(count);
    recompute();
}

const Transform2D& TransformChain::getItem(uint32_t index) const
{
    return list.at(index);
}

void TransformChain::setItem(uint32_t index, const Transform2D& transform)
{
    list.at(index) = transform;
    recompute();
}

void TransformChain::push(const Transform2D& transform)
{
    stack.add(transform);
    composed = transform.compose(composed);
}

const Transform2D& TransformChain::top() const
{
    return stack.top();
}

void TransformChain::recompute()
{
    composed.setIdentity();
    // Sprite drawing recomputes with nothing pushed, every frame: the walk
    // below allocates, so it runs only when there is something to walk.
    if (!stack.isEmpty())
    {
        // The stack walks bottom to top; the composition needs top to bottom.
        std::vector<Transform2D> pushed;
        pushed.reserve(stack.size());
        Iterator::Iterator<Transform2D> walk = stack.getIterator();
        while (walk.hasNext())
            pushed.push_back(walk.next());
        for (auto entry = pushed.rbegin(); entry != pushed.rend(); ++entry)
            composed.composeInPlace(*entry);
    }
    for (uint32_t i = list.size(); i > 0; --i)
        composed.composeInPlace(list.get(i - 1));
}

}  // namespace Math
}  // namespace Project
