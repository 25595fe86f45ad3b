#pragma once

#include <memory>

#include "geometry/collision/CollisionObjectFilter.h"

namespace Project {
namespace TWObject {

class FlameObject;

// Which burning flames may light another flame: a scanning flame queries the
// fire layer through one of these. This one lets every flame that ignites
// others (its option 1) do so; subclasses narrow it further by the flame.
class FireIgniteFilter : public Collision::CollisionObjectFilter {
public:
    ~FireIgniteFilter() override;

    using Collision::CollisionObjectFilter::accepts;
    // False for an object that is gone or that no flame carries; else
    // acceptsFlame of its flame.
    bool accepts(const std::weak_ptr<Collision::CollisionObject>& object) override;
    // The flame's option 1 (ignites others).
    virtual bool acceptsFlame(const FlameObject& flame);
};

}  // namespace TWObject
}  // namespace Project
