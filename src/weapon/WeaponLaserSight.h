#pragma once

#include "foundation/math/Angle.h"
#include "weapon/LaserSightRenderable.h"

namespace Project {
namespace TWWeapon {

// A weapon's own laser sight: it also knows the aim direction and may work
// out its own shape once a frame, after its owner set its points and angle.
class WeaponLaserSight : public TWRender::LaserSightRenderable {
public:
    WeaponLaserSight();
    ~WeaponLaserSight() override;

    void setAngle(const Math::Angle& value) { angle = value; }
    const Math::Angle& getAngle() const { return angle; }
    // Nothing here.
    virtual void update();

private:
    Math::Angle angle;
};

}  // namespace TWWeapon
}  // namespace Project
