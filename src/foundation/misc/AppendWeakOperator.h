#pragma once

#include <memory>

#include "foundation/container/AbstractContainer.h"
#include "foundation/misc/WeakOperator.h"

namespace Project {
namespace Misc {

// Appends every visited object to a container of weak references to U, in
// the order of the visits. The container is not owned and must outlive the
// operator. An object that has expired is appended as an empty reference.
template <typename T, typename C = Container::AbstractContainer<std::weak_ptr<T>>, typename U = T>
class AppendWeakOperator : public WeakOperator<T> {
public:
    explicit AppendWeakOperator(C* container) : container(container) {}

    void applyWeak(const std::weak_ptr<T>& object) override {
        std::shared_ptr<U> shared = object.lock();
        container->add(std::weak_ptr<U>(shared));
    }

private:
    C* container;
};

}  // namespace Misc
}  // namespace Project
