#pragma once

// Turning the game's shapes into Box2D shapes (physics units): the two
// conversion functions travel together.

#include <memory>
#include <vector>

#include <box2d/b2_shape.h>

namespace Project {
namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace Physics {

// The Box2D shape of a game shape, or empty when it has none:
// - vertex: a circle of radius 1e-8 at the point;
// - line: a two-sided edge; none when shorter than Box2D's linear slop;
// - circle: a circle;
// - aligned and oriented box: a box, each half-extent at least Box2D's
//   linear slop (a box of no area would fail Box2D's mass check);
// - triangle, polygon: a convex polygon of 3 to 8 vertices handed over
//   counter-clockwise; none when two consecutive vertices are equal, two
//   consecutive edges are collinear, the edge directions change sign more
//   than twice along an axis, or Box2D would find it degenerate (points
//   closer than half its linear slop, or no area left once they are welded);
// - line strip, curve: a chain through the traversed points, a loop when
//   the shape is closed; points closer than Box2D's linear slop to the one
//   kept before are dropped, and a loop needs 3 points left, an open chain 2;
// - composite: none; inheritor: the shape it holds;
// - any shape reaching beyond the physics range (PhysicsUnits.h): none.
std::shared_ptr<b2Shape> createB2Shape(const Spatial::SpatialObject2D& shape);

// The Box2D shapes that together make the shape collide from both sides, as
// the game's walls must: createB2Shape, and for a chain also the same chain
// the other way round. Box2D's chains collide from one side only (the right
// of their direction); the pair collides from both, each side keeping smooth
// contact across the chain's joints. An open chain's ends are made to face
// away along the chain, so a body can meet an end from beyond it.
std::vector<std::shared_ptr<b2Shape>> createTwoSidedB2Shapes(const Spatial::SpatialObject2D& shape);

}  // namespace Physics
}  // namespace Project
