#pragma once

// Explosions and props in headless levels.

#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/spatial/ShapeList.h"
#include "support/HeadlessLevel.h"

namespace ExplosionSupport {

// The explosion settings: rays, trails and puffs with small, readable
// numbers. Tests change what they look at.
inline void setExplosionSettings(HeadlessLevel& level, double rays = 9) {
    level.set("particle.settingHigh", 1.0);
    level.set("physics.explosion.numRays", rays);
    level.set("physics.explosion.trailEmitDuration", 500.0);
    level.set("physics.explosion.trailEmitIntervalHigh", 2.0);
    level.set("physics.explosion.trailEmitIntervalLow", 4.0);
    level.set("physics.explosion.trailEmittersHigh", 3.0);
    level.set("physics.explosion.trailEmittersLow", 1.0);
    level.set("physics.explosion.radPartIntervalHigh", 1.0);
    level.set("physics.explosion.radPartIntervalLow", 2.0);
    level.set("physics.explosion.numOriginParticlesHigh", 4.0);
    level.set("physics.explosion.numOriginParticlesLow", 1.0);
    level.set("physics.explosion.partScaleBase", 0.5);
    level.set("physics.explosion.partScaleRadiusDiv", 200.0);
    level.set("physics.explosion.partZoneTestExpand", 50.0);
    level.set("physics.explosion.trailEmitterSpeed", 300.0);
}

// What props need of a headless level: their settings, and the game's own
// shape lists and path arrays (the props' shapes, sounds and sprite tables).
inline void setUpProps(HeadlessLevel& level) {
    level.set("prop.impactSound.numMultiSources", 2.0);
    level.set("prop.impactSound.minImpulse", 1.0);
    level.set("prop.impactSound.maxImpulse", 5.0);
    level.set("prop.groundNormalThresh", 0.6);
    level.set("prop.groundedVYThresh", 30.0);
    level.set("prop.idealExplosionMass", 0.5);
    level.set("prop.explosionMassVarianceFactor", 0.5);
    level.set("render.objectDepth", 50.0);
    level.set("switch.buttonSteps", 30.0);
    level.set("switch.numMultiSources", 2.0);
    Project::Spatial::ShapeList::registerResourceType();
    const std::string data = PROJECT_DATA_DIR;
    level.resources->getResourceMap(Project::Resource::shapeListType)->loadList(data + "/shapes.shd", false);
    level.resources->getResourceMap(Project::Resource::pathArrayType)->loadList(data + "/level/paths.par", false);
    level.resources->getResourceMap(Project::Resource::pathMapType)->loadList(data + "/pathMaps.pma", false);
}

}  // namespace ExplosionSupport
