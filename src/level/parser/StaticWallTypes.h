#pragma once

// The six kinds of static wall a level is drawn with, by index: the
// category name, friction and collision filter of each. The index is also
// the list index of the static-collision drawing.
//
//   0 "StaticColWall"          1.0   wall ground shadow          | player prop projectile laser
//   1 "StaticColWallIcy"       0.05  wall ground shadow          | player prop projectile laser
//   2 "StaticColWallGrapple"   1.0   wall grapple ground shadow  | player prop projectile laser
//   3 "StaticColGlass"         0.5   wall                        | player prop projectile
//   4 "StaticColGrappleDenial" 1.0   grapple_denial              | player
//   5 "StaticColCustom"        the object's "Friction"; filter of 0

#include <box2d/b2_fixture.h>

#include <string>

namespace Project {
namespace TWMap {

const int staticWallTypeCount = 6;

// The category name; empty outside 0 to 5.
std::string wallTypeName(int index);
// 0.05 for 1, 0.5 for 3, 1.0 for any other index (5 takes the object's own).
float wallFriction(int index);
// Group 0; any index other than 2, 3 and 4 gives the filter of 0.
b2Filter wallFilter(int index);

}  // namespace TWMap
}  // namespace Project
