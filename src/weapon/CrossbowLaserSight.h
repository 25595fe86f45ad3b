#pragma once

#include <memory>
#include <vector>

#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "weapon/WeaponLaserSight.h"

namespace Project {
namespace TWWeapon {

class ArrowProjectile;
class Crossbow;

// The crossbow's sight: the path an arrow would fly at the crossbow's
// current draw, from the sight's start along its angle, simulated step by
// step with a probe arrow's flight law and ray casts (so it falls under
// gravity, or bends toward the kepler bodies, and stops at what it would
// strike). The path is worked out once a frame and kept as its vertices.
//
// Settings, read at every update: "crossbow.laserMaxDistance" (world units
// after which the simulation stops, compared before each step, so the last
// segment may reach beyond it), "crossbow.laserMaxVertices" (most steps)
// and "crossbow.laserEnableRaycast" (whether the probe can strike).
class CrossbowLaserSight : public WeaponLaserSight {
public:
    // The crossbow owns the sight; without one the sight never updates.
    explicit CrossbowLaserSight(const Crossbow* crossbow);
    ~CrossbowLaserSight() override;

    // The simulation step; while it is not above 0 the path is kept as it is.
    void setStepTime(const Timing::Time& time) { stepTime = time; }
    const Timing::Time& getStepTime() const { return stepTime; }
    // The start first, then a point per simulated step.
    const std::vector<Math::Vector2>& getPath() const { return path; }

    void update() override;

protected:
    void drawGeometry() const override;

private:
    std::unique_ptr<ArrowProjectile> probe;
    const Crossbow* crossbow;
    Timing::Time stepTime;
    std::vector<Math::Vector2> path;
    Setting::SettingHandle maxDistance;
    Setting::SettingHandle maxVertices;
    Setting::SettingHandle enableRaycast;
};

}  // namespace TWWeapon
}  // namespace Project
