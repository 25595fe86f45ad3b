#pragma once

#include <memory>

#include "foundation/misc/SharedOperator.h"

namespace Project {
namespace Misc {

// A visitor that sees only weak references, so that it can keep what it is
// given without extending the objects' lives. The reference is the caller's
// (the spatial containers hand on the one they hold): a visitor that keeps
// it keeps a copy.
template <typename T>
class WeakOperator : public SharedOperator<T> {
public:
    void apply(std::shared_ptr<T> object) override { applyWeak(std::weak_ptr<T>(object)); }

    virtual void applyWeak(const std::weak_ptr<T>& object) = 0;
};

}  // namespace Misc
}  // namespace Project
