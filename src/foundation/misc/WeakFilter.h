#pragma once

#include <memory>

namespace Project {
namespace Misc {

// Decides whether a query takes an object. Each filter decides for itself
// what an expired reference means.
template <typename T>
class WeakFilter {
public:
    virtual ~WeakFilter() = default;

    virtual bool accepts(const std::weak_ptr<T>& object) = 0;
};

}  // namespace Misc
}  // namespace Project
