/*
 * Traces the path an arrow from the crossbow would fly and draws it as a line strip. update steps
 * a probe arrow that never enters the world, using ArrowProjectile::nextVelocity and the probe's
 * ray cast. It starts from the sight's start, along its angle, at the crossbow's fire speed, and
 * records each point. drawGeometry emits those points with immediate-mode OpenGL, so it shows
 * whatever the last update left.
 */
#include "weapon/CrossbowLaserSight.h"

#include <GL/glew.h>

#include "foundation/setting/SettingManager.h"
#include "geometry/physics/RayCastHit.h"
#include "weapon/ArrowProjectile.h"
#include "weapon/Crossbow.h"

namespace Project {
namespace TWWeapon {

// The probe starts as a newton arrow at rest; update passes the crossbow's type to nextVelocity
// instead of changing the probe.
CrossbowLaserSight::CrossbowLaserSight(const Crossbow* crossbow)
    : probe(new ArrowProjectile(ArrowProjectile::newtonArrow, Math::Vector2(), Math::Vector2())),
      crossbow(crossbow),
      maxDistance(Setting::findSetting("crossbow.laserMaxDistance")),
      maxVertices(Setting::findSetting("crossbow.laserMaxVertices")),
      enableRaycast(Setting::findSetting("crossbow.laserEnableRaycast")) {
    if (crossbow) probe->setFilter(crossbow->getAimFilter());
}

CrossbowLaserSight::~CrossbowLaserSight() {}

void CrossbowLaserSight::update() {
    // Nothing is traced without a crossbow or with a zero step, and the previous path stays.
    if (!crossbow || !(stepTime > Timing::Time())) return;
    Math::Vector2 p = getStart();
    Math::Vector2 v = Math::Vector2(getAngle()) * crossbow->getFireSpeed();
    const std::int32_t type = crossbow->getArrowType();
    const double distanceLimit = maxDistance.getDouble();
    const int vertexLimit = maxVertices.getInt();
    probe->setRayCastEnabled(enableRaycast.getBool());

    path.clear();
    path.push_back(p);
    Physics::RayCastHit result;
    double travelled = 0.0;
    // The path ends at the first hit, once the distance limit is passed, or after the vertex limit
    // of steps, so it holds at most that limit plus one points.
    for (int i = 0; !result.hasHit() && travelled < distanceLimit && i < vertexLimit; ++i) {
        v = ArrowProjectile::nextVelocity(type, p, v, stepTime);
        result = probe->castRay(p, v, stepTime);
        // As the arrow moves: to the hit, or to the exact end of the step.
        const Math::Vector2 next = result.hasHit() ? result.getPoint() : p + v * stepTime.getSeconds();
        travelled += p.distanceTo(next);
        p = next;
        path.push_back(p);
    }
}

void CrossbowLaserSight::drawGeometry() const {
    glBegin(GL_LINE_STRIP);
    for (const Math::Vector2& point : path) glVertex2d(point.x(), point.y());
    glEnd();
}

}  // namespace TWWeapon
}  // namespace Project
