/*
 * Ordered set of Box2D body pointers, used as the ignored list for queries; null entries are never
 * stored.
 */
#include "geometry/physics/BodySet.h"

#include "geometry/physics/PhysicsBody.h"

namespace Project {
namespace Physics {

BodySet::BodySet() = default;

void BodySet::addBody(const std::shared_ptr<PhysicsBody>& body) {
    // An empty shared_ptr is skipped here; a null Box2D body is skipped in addB2Body.
    if (body) addB2Body(body->getB2Body());
}

void BodySet::addB2Body(const b2Body* body) {
    if (body) bodies.insert(body);
}

void BodySet::clear() { bodies.clear(); }

// Membership is by pointer identity.
bool BodySet::lacksBody(const b2Body* body) const { return bodies.count(body) == 0; }

}  // namespace Physics
}  // namespace Project
