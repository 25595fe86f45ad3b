#pragma once

namespace Project {
namespace Physics {
class RayCastHit;
}  // namespace Physics

namespace TWObject {

struct LaserRay;

// What a laser beam tells the object it falls on: the physics parent owning
// the hit body is asked through this interface when it has it.
class LaserTarget {
public:
    virtual ~LaserTarget();

    // The beam ray ended on the object at hit. A target that lets the beam
    // go on (a filter) fills next with the continuing segment and returns
    // true; the tracer then traces it. Nothing, and false, by default.
    virtual bool laserHit(const Physics::RayCastHit& hit, const LaserRay& ray, LaserRay& next);
};

}  // namespace TWObject
}  // namespace Project
