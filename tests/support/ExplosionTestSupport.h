#pragma once

// The explosion settings of a headless level: rays, trails and puffs with
// small, readable numbers. Tests change what they look at.

#include "support/HeadlessLevel.h"

namespace ExplosionSupport {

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

}  // namespace ExplosionSupport
