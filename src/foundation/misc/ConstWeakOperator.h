#pragma once

#include <memory>

#include "foundation/misc/WeakOperator.h"

namespace Project {
namespace Misc {

// A visitor that sees objects only as const, through weak references. An
// expired reference is passed on as an expired reference to const.
template <typename T>
class ConstWeakOperator : public WeakOperator<T> {
public:
    void applyWeak(const std::weak_ptr<T>& object) override { applyConst(std::weak_ptr<const T>(object)); }

    virtual void applyConst(std::weak_ptr<const T> object) = 0;
};

}  // namespace Misc
}  // namespace Project
