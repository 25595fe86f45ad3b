#pragma once

namespace Project {
namespace Misc {

// Orders an ordered container from the largest key down. In a multimap,
// entries with equal keys keep their order of insertion.
template <typename T>
struct GreaterComparator {
    bool operator()(const T& a, const T& b) const { return a > b; }
};

}  // namespace Misc
}  // namespace Project
