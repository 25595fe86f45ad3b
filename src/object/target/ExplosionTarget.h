#pragma once

namespace Project {
namespace Math {
class Vector2;
}  // namespace Math

namespace Physics {
class RayCastHit;
}  // namespace Physics

namespace TWObject {

// An object that wants a say in how an explosion pushes its body: the
// explosion offers it the force of each ray that hits the body, which it may
// change in place, and applies the force only when the answer is true.
class ExplosionTarget {
public:
    virtual ~ExplosionTarget();
    // Leaves the force alone and answers true here.
    virtual bool hitByExplosion(const Physics::RayCastHit& hit, Math::Vector2& force);
};

}  // namespace TWObject
}  // namespace Project
