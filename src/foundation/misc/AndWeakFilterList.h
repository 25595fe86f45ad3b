#pragma once

#include <memory>

#include "foundation/container/List.h"
#include "foundation/misc/WeakFilter.h"

namespace Project {
namespace Misc {

// Accepts an object when every held filter does; an empty list accepts all.
// The filters are asked front to back and the first refusal ends the walk.
template <typename T>
class AndWeakFilterList : public WeakFilter<T> {
public:
    // Holds the filter alive; always true.
    bool addFilter(std::shared_ptr<WeakFilter<T>> filter) { return filters.add(filter); }

    bool accepts(const std::weak_ptr<T>& object) override {
        Iterator::Iterator<std::shared_ptr<WeakFilter<T>>> it = filters.getIterator();
        while (it.hasNext()) {
            if (!it.next()->accepts(object)) return false;
        }
        return true;
    }

private:
    Container::List<std::shared_ptr<WeakFilter<T>>> filters;
};

}  // namespace Misc
}  // namespace Project
