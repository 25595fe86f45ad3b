#pragma once

#include "geometry/physics/BodySet.h"
#include "geometry/physics/FixtureFilter.h"

namespace Project {
namespace TWObject {

// Which fixtures stop an explosion's rays and its smoke trails: by default
// the solid ones of walls, props, mechanisms and the ground that collide
// with explosions or projectiles, never sensors. A creator adds its own
// bodies to ignoredBodies (a bomb does not shield its own blast).
struct ExplosionParams {
    ExplosionParams();

    Physics::FixtureFilter filter;
    Physics::BodySet ignoredBodies;
};

}  // namespace TWObject
}  // namespace Project
