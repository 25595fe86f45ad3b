#pragma once

// Conversions between the game's world units and Box2D's physics units, as
// free functions that travel together. One physics unit is 64 world units
// (pixels): Box2D is tuned for objects of 0.1 to 10 units, the game's for
// objects of a few to a few hundred pixels.
//
// Lengths, positions, velocities and translations cross into Box2D divided by
// 64 and come out multiplied by 64. Forces, masses, angles, friction,
// restitution and density cross unscaled (toB2Vec2 / fromB2Vec2).

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include "foundation/math/Vector2.h"

namespace Project {
namespace Spatial {
class AlignedBox2D;
}  // namespace Spatial

namespace Physics {

// World units per physics unit: 64.
double physicsScale();

// value / 64, narrowed to float.
float toPhysicsUnits(double worldValue);
// value * 64.
double fromPhysicsUnits(float physicsValue);

// Both components / 64.
b2Vec2 toPhysicsVector(const Math::Vector2& worldVector);
// Both components * 64.
Math::Vector2 fromPhysicsVector(const b2Vec2& physicsVector);

// Without scaling: forces, normals, directions.
b2Vec2 toB2Vec2(const Math::Vector2& vector);
Math::Vector2 fromB2Vec2(const b2Vec2& vector);

// Lower bound (min x, min y) / 64, upper bound (max x, max y) / 64.
b2AABB toB2AABB(const Spatial::AlignedBox2D& box);

// The largest coordinate, in world units, that may cross into Box2D: 2^24.
// Box2D keeps floats and aborts on a position that is not finite; a value
// from a level file (a crate at 1e41) turns infinite once divided and
// narrowed. Within this bound a position keeps a resolution of a world unit
// or two, fattened boxes and velocities stay far from the float range, and
// every level the loader accepts lies well inside it.
double maxWorldCoordinate();
// Finite, and no further than maxWorldCoordinate from 0 along either axis.
bool isWithinPhysicsRange(double worldValue);
bool isWithinPhysicsRange(const Math::Vector2& worldVector);

}  // namespace Physics
}  // namespace Project
