#include "geometry/physics/ContactOverlap.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

namespace Project {
namespace Physics {

namespace {

// The part of a shape's collision radius that lies outside the shape as
// drawn: all of it for polygons, edges and chains, none for a circle.
float skinOf(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? 0.0f : shape.m_radius; }

}  // namespace

bool contactShapesOverlap(b2Contact& contact) {
    if (!contact.IsTouching()) return false;
    const int32 pointCount = contact.GetManifold()->pointCount;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's separations are measured between the collision radii, so the
    // shapes themselves overlap once a point lies deeper than both skins.
    const float skins = skinOf(*contact.GetFixtureA()->GetShape()) + skinOf(*contact.GetFixtureB()->GetShape());
    for (int32 i = 0; i < pointCount; ++i) {
        if (manifold.separations[i] < -skins) return true;
    }
    return false;
}

}  // namespace Physics
}  // namespace Project
