#pragma once

// Whether the two shapes of a Box2D contact overlap as they are drawn.

class b2Contact;

namespace Project {
namespace Physics {

// Box2D calls a contact touching as soon as the shapes' collision radii
// meet, and a polygon's radius is a skin around it (b2_polygonRadius): two
// boxes a hair apart, with a visible gap, already touch. This asks for more:
// true only when the shapes themselves, without their skins, cut into each
// other. False for a contact that is not touching.
bool contactShapesOverlap(b2Contact& contact);

}  // namespace Physics
}  // namespace Project
