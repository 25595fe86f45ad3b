#pragma once

// One laser beam segment to trace, and traceLaser, which traces it with
// whatever continues it through filters. They travel together, so they
// share a file.

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "geometry/physics/BodySet.h"
#include "geometry/physics/FixtureFilter.h"

namespace Project {
namespace TWObject {

// Owned by the caller for one trace; hit objects get it by reference and
// keep nothing of it.
struct LaserRay {
    // Cyan from (0, 0) along angle 0, ignoring no body, stopped by walls,
    // props, mechanisms and ground whose mask holds the laser category
    // (sensors included).
    LaserRay();

    int laserType;
    Math::Vector2 origin;  // world units
    Math::Angle direction;
    Physics::BodySet ignoredBodies;
    Physics::FixtureFilter filter;
};

// The most segments one beam is traced through (a filter continues a beam
// with a new segment); what lies behind the last is not traced.
const int maxLaserSegments = 32;

// Traces the beam in the running game world (nothing without one): each
// segment runs from its origin to the first fixture the ray's filter
// accepts or to "laser.maxLength", and the hit object, when it is a
// LaserTarget, is told and may continue the beam with a new segment. A
// segment whose origin lies inside such a fixture ends the beam undrawn.
// The segments go to the laser renderable (made and given to the world on
// the first trace) from the beam's far end back to its start.
void traceLaser(const LaserRay& ray);

}  // namespace TWObject
}  // namespace Project
