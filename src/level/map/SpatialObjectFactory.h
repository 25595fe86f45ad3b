#pragma once

// New shapes by type code, in the default form a freshly placed map object of
// a type without preset shape gets.

#include <memory>

#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Map {

// A new shape of the type code (Spatial::SpatialType):
//   0 vertex at (0, 0)              1 line from (0, 0) to (1, 0)
//   2 circle at (0, 0), radius 1    3 aligned box, both corners at (0, 0)
//   4 oriented unit square from (0, 0) to (1, 1), facing (1, 0)
//   5 triangle with all three vertices at (0, 0)
//   6 polygon, 7 open line strip, 9 composite: no vertices or members
//   8 subdivision curve as it is default-constructed
// Empty for 10 (an inheritor needs a shape to stand for) and for codes
// outside 0 to 10.
std::unique_ptr<Spatial::SpatialObject2D> createSpatialObject(int typeCode);

}  // namespace Map
}  // namespace Project
