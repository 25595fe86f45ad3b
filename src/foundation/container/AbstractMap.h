#pragma once

#include <utility>

#include "foundation/container/AbstractContainer.h"
#include "foundation/container/AbstractSet.h"

namespace Project {
namespace Container {

// A map is at once a container of (key, value) pairs (add, clear, size, walk)
// and the set of its keys (contains, remove).
template <typename K, typename V>
class AbstractMap : public AbstractContainer<std::pair<K, V>>, public AbstractSet<K> {};

}  // namespace Container
}  // namespace Project
