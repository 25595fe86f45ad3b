#pragma once

// The laser colour types and the rules that combine them, shared by the
// emitters, filters, redirectors, detectors and the beam drawing. Free
// functions over plain ints, since level files give the types as numbers.

#include "foundation/math/Color.h"

namespace Project {
namespace TWObject {

enum LaserType {
    LaserCyan = 0,   // the full beam: contains green and blue
    LaserGreen = 1,
    LaserBlue = 2,
    LaserWhite = 3,  // passes every test
    LaserNone = 4    // no beam
};

// The type itself for 0 to 3; any other number (a level file may hold
// anything) is none, so that nothing reads past the colour table.
int normalizeLaserType(int type);

// Whether a detector of type accepted is lit by a beam of type ray: equal
// types, or either of them white.
bool laserAccepts(int ray, int accepted);

// What leaves a filter of type filter hit by a beam of type ray: a green or
// blue filter turns cyan and white into its own colour, passes its own and
// stops the other (none); any other filter passes the beam unchanged.
int filterLaserType(int ray, int filter);

// What a redirector hit by beams of both types sends on: white when either
// is white, else cyan when either is cyan, else the type when both agree,
// else cyan (green and blue together).
int combineLaserTypes(int a, int b);

// The beam colour of a type: "laser.colorCyan", "laser.colorGreen",
// "laser.colorBlue" (colour texts) and opaque white; opaque white also for
// anything outside 0 to 3.
OpenGL::Color laserColor(int type);

}  // namespace TWObject
}  // namespace Project
