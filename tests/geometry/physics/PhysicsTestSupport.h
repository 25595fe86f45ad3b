#pragma once

// Small builders shared by the physics tests: a world with gravity, bodies
// made of the game's shapes, and stepping.

#include <memory>
#include <vector>

#include "foundation/iterator/STLContainerIterator.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace PhysicsTest {

using Project::Math::Vector2;
using namespace Project::Physics;

// Gravity down the screen's y axis (y up): 640 world units per second
// squared, 10 in physics units.
inline void setStandardGravity(PhysicsWorld& world) { world.setGravity(Vector2(0, -640)); }

inline std::shared_ptr<PhysicsBody> makeBody(PhysicsWorld& world, b2BodyType type, const Vector2& position,
                                             const Project::Spatial::SpatialObject2D& shape,
                                             float density = 1.0f) {
    BodyDef def;
    def.setType(type).setPosition(position);
    std::shared_ptr<PhysicsBody> body = world.createBody(def);
    if (body) body->addShape(shape, FixtureDef().setDensity(density));
    return body;
}

// A dynamic box of the given size centred on position.
inline std::shared_ptr<PhysicsBody> makeBox(PhysicsWorld& world, const Vector2& position, double width,
                                            double height) {
    return makeBody(world, b2_dynamicBody, position,
                    Project::Spatial::AlignedBox2D(width, height, Vector2(0, 0)));
}

// An iterator over points, for the shapes built from one; the vector must
// outlive the construction.
inline Project::Iterator::Iterator<Vector2> pointsOf(const std::vector<Vector2>& points) {
    return Project::Iterator::STLContainerIterator<std::vector<Vector2>>::create(points);
}

// Steps of 1/60 s.
inline void stepFor(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) world.step(Project::Timing::Time(1.0 / 60.0));
}

inline int fixtureCount(const PhysicsBody& body) {
    int count = 0;
    for (const b2Fixture* f = body.getB2Body()->GetFixtureList(); f; f = f->GetNext()) ++count;
    return count;
}

}  // namespace PhysicsTest
