#pragma once

#include <set>

#include "foundation/math/Vector2.h"
#include "foundation/misc/Singleton.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/world/WorldObject.h"

namespace Project {
namespace TWWeapon {

class KeplerBody;

// Knows every live kepler body of the level and sums their pull at a point
// for the kepler arrows and the crossbow's sight. It moves nothing itself.
//
// Each active body at a distance r > 0 pulls toward its centre with
// "crossbow.kepler.refAccel" x strength x ("crossbow.kepler.refDist" / r)^2,
// so a body of strength 1 gives exactly refAccel at refDist. Arrows add the
// sum to their velocity once per step, so refAccel is a velocity change per
// step in world units per second. Both settings are read at every query.
//
// A world object in no phase: the game world keeps it alive for the level.
class KeplerBodyManager : public Misc::Singleton<KeplerBodyManager>, public World::WorldObject {
public:
    KeplerBodyManager();
    ~KeplerBodyManager() override;

    KeplerBodyManager(const KeplerBodyManager&) = delete;
    KeplerBodyManager& operator=(const KeplerBodyManager&) = delete;

    // Nothing for a null body.
    void addBody(KeplerBody* body);
    void removeBody(KeplerBody* body);
    bool hasBody(const KeplerBody* body) const;
    std::size_t getBodyCount() const { return bodies.size(); }

    // World units per second per step; a body exactly at the point is
    // skipped.
    Math::Vector2 getAcceleration(const Math::Vector2& point) const;

private:
    // By address: the order of the sum.
    std::set<KeplerBody*> bodies;
    Setting::SettingHandle refAccel;
    Setting::SettingHandle refDist;
};

}  // namespace TWWeapon
}  // namespace Project
