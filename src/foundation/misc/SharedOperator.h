#pragma once

#include <memory>

namespace Project {
namespace Misc {

// A visitor that the spatial containers hand every object they find to, once
// per object, as a shared reference.
template <typename T>
class SharedOperator {
public:
    virtual ~SharedOperator() = default;

    virtual void apply(std::shared_ptr<T> object) = 0;
};

}  // namespace Misc
}  // namespace Project
