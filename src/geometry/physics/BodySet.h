#pragma once

#include <memory>
#include <set>

class b2Body;

namespace Project {
namespace Physics {

class PhysicsBody;

// A set of Box2D bodies, typically those a query must not count (the asking
// object's own). Copyable.
class BodySet {
public:
    BodySet();

    // Adds the body's Box2D body; nothing for an empty or invalid body.
    void addBody(const std::shared_ptr<PhysicsBody>& body);
    // Nothing for an empty body.
    void addB2Body(const b2Body* body);
    void clear();
    bool lacksBody(const b2Body* body) const;

private:
    std::set<const b2Body*> bodies;
};

}  // namespace Physics
}  // namespace Project
