/*
 * Keeps the set of registered kepler bodies and sums their inverse-square pulls at a point. Both
 * reference settings are read on each call.
 */
#include "object/target/KeplerBodyManager.h"

#include "foundation/setting/SettingManager.h"
#include "object/target/KeplerBody.h"

namespace Project {
namespace TWWeapon {

KeplerBodyManager::KeplerBodyManager()
    : bodies(),
      refAccel(Setting::findSetting("crossbow.kepler.refAccel")),
      refDist(Setting::findSetting("crossbow.kepler.refDist")) {}

KeplerBodyManager::~KeplerBodyManager() {}

void KeplerBodyManager::addBody(KeplerBody* body) {
    // Being a set, it stores a body registered twice only once; null is ignored.
    if (body) bodies.insert(body);
}

void KeplerBodyManager::removeBody(KeplerBody* body) { bodies.erase(body); }

bool KeplerBodyManager::hasBody(const KeplerBody* body) const {
    return bodies.count(const_cast<KeplerBody*>(body)) != 0;
}

Math::Vector2 KeplerBodyManager::getAcceleration(const Math::Vector2& point) const {
    Math::Vector2 acceleration;
    const double accel = refAccel.getDouble();
    const double dist = refDist.getDouble();
    for (KeplerBody* body : bodies) {
        if (!body->isActive()) continue;
        const Math::Vector2 toward = body->getCenter() - point;
        const double r = toward.length();
        // A point at a body's centre is skipped, avoiding division by zero.
        if (!(r > 0.0)) continue;
        // With refDist 0 every pull would be infinite: nothing pulls.
        if (!(dist > 0.0)) continue;
        // The pull is accel·strength/(r/dist)² toward the centre. For example, r at twice refDist
        // gives a quarter of refAccel at strength 1.
        const double q = r / dist;
        acceleration += (toward / r) / (q * q) * accel * body->getStrength();
    }
    return acceleration;
}

}  // namespace TWWeapon
}  // namespace Project
