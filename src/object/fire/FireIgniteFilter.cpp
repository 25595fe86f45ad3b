/*
 * Lets a fire-layer query accept only objects that lead back to a flame whose IgnitesOthers option
 * is set.
 */
#include "object/fire/FireIgniteFilter.h"

#include "object/fire/FlameObject.h"

namespace Project {
namespace TWObject {

FireIgniteFilter::~FireIgniteFilter() {}

bool FireIgniteFilter::accepts(const std::weak_ptr<Collision::CollisionObject>& object) {
    std::shared_ptr<Collision::CollisionObject> held = object.lock();
    // An object that has already gone ignites nothing.
    if (!held) return false;
    FlameObject* flame = FlameObject::flameOf(*held);
    return flame && acceptsFlame(*flame);
}

bool FireIgniteFilter::acceptsFlame(const FlameObject& flame) { return flame.getFlag(FlameObject::IgnitesOthers); }

}  // namespace TWObject
}  // namespace Project
