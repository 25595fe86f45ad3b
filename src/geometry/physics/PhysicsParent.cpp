/*
 * Keeps the bodies in a map keyed by their own address. Each entry added or removed goes together
 * with setting or clearing that body's parent link.
 */
#include "geometry/physics/PhysicsParent.h"

#include "geometry/physics/PhysicsBody.h"

namespace Project {
namespace Physics {

PhysicsParent::PhysicsParent() : mainBody(nullptr) {}

PhysicsParent::~PhysicsParent() {
    // The map is emptied before any body is touched, so a removeBody reached while the bodies are
    // released finds nothing. The references drop when released leaves scope.
    std::map<const PhysicsBody*, std::shared_ptr<PhysicsBody>> released;
    released.swap(bodies);
    for (const auto& entry : released) entry.second->setParent(nullptr);
}

std::shared_ptr<PhysicsBody> PhysicsParent::getBody() const {
    if (bodies.size() == 1) return bodies.begin()->second;
    auto main = bodies.find(mainBody);
    return main == bodies.end() ? nullptr : main->second;
}

bool PhysicsParent::addBody(const std::shared_ptr<PhysicsBody>& body) {
    if (!body || !body->isValid() || body->getParent()) return false;
    body->setParent(this);
    bodies[body.get()] = body;
    return true;
}

bool PhysicsParent::removeBody(const PhysicsBody* body) {
    auto held = bodies.find(body);
    if (held == bodies.end()) return false;
    // Held until setParent runs, in case the map held the last reference.
    std::shared_ptr<PhysicsBody> released = held->second;
    bodies.erase(held);
    released->setParent(nullptr);
    return true;
}

void PhysicsParent::setMainBody(const PhysicsBody* body) { mainBody = body; }

}  // namespace Physics
}  // namespace Project
