#pragma once

#include <memory>

#include "foundation/container/List.h"
#include "foundation/container/Set.h"
#include "geometry/collision/CollisionObjectOperator.h"

namespace Project {
namespace Collision {

// A list records a collision object once per shape met; a set once.
typedef Container::List<std::weak_ptr<CollisionObject>> CollisionObjectList;
typedef Container::Set<std::weak_ptr<CollisionObject>, std::owner_less<std::weak_ptr<CollisionObject>>>
    CollisionObjectSet;

// Collects the collision objects behind the shapes a query finds into a
// container C of weak references (CollisionObjectList or CollisionObjectSet).
template <typename C>
class CollisionObjectAppendOperator : public CollisionObjectOperator {
public:
    // collected: not owned; must outlive the operator.
    explicit CollisionObjectAppendOperator(C* collected) : collected(collected) {}

    using CollisionObjectOperator::applyWeak;
    void applyWeak(const std::weak_ptr<CollisionObject>& object) override { collected->add(object); }

private:
    C* collected;
};

}  // namespace Collision
}  // namespace Project
