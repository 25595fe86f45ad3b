/*
 * Casts a beam as a chain of segments, each given to a LaserTarget hit at its end, which may
 * supply the next. One LaserRenderable is shared by every trace: it is made and added to the world
 * on first use, and it receives the segments. Each ray carries its own filter and ignored bodies,
 * so a target can ignore itself when it continues a beam.
 */
#include "object/laser/LaserRay.h"

#include <memory>

#include "foundation/container/Vector.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyFirstHitCallback.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/physics/PhysicsQueries.h"
#include "object/laser/LaserRenderable.h"
#include "object/laser/LaserTarget.h"
#include "object/laser/LaserTypes.h"

namespace Project {
namespace TWObject {

LaserRay::LaserRay() : laserType(LaserCyan), origin(), direction(), ignoredBodies(), filter() {
    // The ray is stopped only by fixtures in one of these categories whose mask also holds the
    // laser bit; sensors are not skipped.
    filter.setCategoryMode(Physics::MatchAnyBit);
    filter.setCategoryBits(Collision::CategoryWall | Collision::CategoryProp | Collision::CategoryMechanism |
                           Collision::CategoryGround);
    filter.setMaskMode(Physics::MatchAnyBit);
    filter.setMaskBits(Collision::CategoryLaser);
    filter.setIgnoreSensors(false);
}

namespace {

double maxLength() {
    // The handle is cached across calls and looked up again until it holds a number.
    static Setting::SettingHandle handle;
    if (!handle.isNumber()) handle = Setting::findSetting("laser.maxLength");
    return handle.getDouble();
}

LaserRenderable* renderer(World::GameWorld& world) {
    // The first trace makes the renderable and gives it to the world; later traces reuse the
    // stored instance.
    if (!LaserRenderable::hasInstance()) {
        std::shared_ptr<LaserRenderable> made = std::make_shared<LaserRenderable>();
        world.addObject(made, true);
        LaserRenderable::setInstance(made);
    }
    return LaserRenderable::getInstance();
}

// Casts one segment: fills the entry and, when a laser target continues
// the beam, next; true in that case.
bool traceSegment(World::GameWorld& world, const LaserRay& ray, LaserRenderable::LaserEntry& entry, LaserRay& next) {
    const Math::Vector2 far = ray.origin + Math::Vector2(ray.direction) * maxLength();
    entry.start = ray.origin;
    entry.end = far;
    entry.colourType = ray.laserType;
    entry.hit = false;
    // A zero length (a "laser.maxLength" of 0) gives an empty, unhit entry and ends the beam
    // without a ray cast.
    if (far == ray.origin) {
        entry.end = ray.origin;
        return false;
    }
    Physics::BodyFirstHitCallback callback;
    callback.setFilter(ray.filter);
    callback.setIgnoredBodies(ray.ignoredBodies);
    world.getPhysicsWorld().rayCast(ray.origin, far, &callback);
    const Physics::RayCastHit& hit = callback.getHit();
    // With no hit the entry keeps its end at the full length and the beam ends.
    if (!hit.hasHit()) return false;
    entry.hit = true;
    entry.end = hit.getPoint();
    std::shared_ptr<Physics::PhysicsBody> body = hit.getBody().lock();
    // Only bodies whose parent is a LaserTarget react; any other hit simply stops the beam.
    LaserTarget* target = body ? dynamic_cast<LaserTarget*>(body->getParent()) : nullptr;
    return target && target->laserHit(hit, ray, next);
}

}  // namespace

void traceLaser(const LaserRay& ray) {
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return;
    LaserRenderable* drawing = renderer(*world);
    Container::Vector<LaserRenderable::LaserEntry> segments;
    // A loop, not recursion: filters lined up (or a level built to bounce a
    // beam for ever) cost at most maxLaserSegments casts.
    LaserRay current = ray;
    for (int i = 0; i < maxLaserSegments; ++i) {
        // An origin inside an accepted fixture ends the beam before that segment is stored.
        if (!Physics::isPointClear(world->getPhysicsWorld(), current.origin, current.filter, current.ignoredBodies)) {
            break;
        }
        LaserRenderable::LaserEntry entry;
        LaserRay next;
        const bool continues = traceSegment(*world, current, entry, next);
        segments.pushBack(entry);
        if (!continues) break;
        // next is used only when the target continued the beam.
        current = next;
    }
    if (!drawing) return;
    // The segments go in far end first; three segments are added as 2, 1, 0.
    for (std::uint32_t i = segments.size(); i > 0; --i) drawing->addEntry(segments.get(i - 1));
}

}  // namespace TWObject
}  // namespace Project
