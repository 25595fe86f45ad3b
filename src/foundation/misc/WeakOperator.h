#pragma once

#include <memory>

#include "foundation/misc/SharedOperator.h"

namespace Project {
namespace Misc {

// A visitor that sees only weak references, so that it can keep what it is
// given without extending the objects' lives.
template <typename T>
class WeakOperator : public SharedOperator<T> {
public:
    void apply(std::shared_ptr<T> object) override { applyWeak(std::weak_ptr<T>(object)); }

    virtual void applyWeak(std::weak_ptr<T> object) = 0;
};

}  // namespace Misc
}  // namespace Project
