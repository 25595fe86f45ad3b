#include "gameworld/GameWorld.h"

#include <algorithm>

#include "foundation/setting/SettingManager.h"
#include "geometry/collision/CollisionObjectAppendOperator.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/world/PhaseContext.h"
#include "geometry/world/WorldObject.h"
#include "graphics/render/BaseSpriteRenderable.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/Renderable.h"
#include "graphics/render/RenderableBoundingObject.h"

namespace Project {
namespace World {

namespace {

// Plain switches: tables of pointers to these virtual members are
// miscompiled by the sanitizer builds of our compiler.
bool takesPart(const WorldObject& object, UpdatePhase phase) {
    switch (phase) {
        case ControlPhase: return object.inPhase0();
        case ActionStatePhase: return object.inPhase1();
        case ForcePhase: return object.inPhase2();
        case AfterPhysicsPhase: return object.inPhase3();
        case LogicPhase: return object.inPhase4();
        case LightPhase: return object.inPhase5();
        case EffectPhase: return object.inPhase6();
        default: return false;
    }
}

void update(WorldObject& object, UpdatePhase phase, PhaseContext& context) {
    switch (phase) {
        case ControlPhase: object.updatePhase0(context); break;
        case ActionStatePhase: object.updatePhase1(context); break;
        case ForcePhase: object.updatePhase2(context); break;
        case AfterPhysicsPhase: object.updatePhase3(context); break;
        case LogicPhase: object.updatePhase4(context); break;
        case LightPhase: object.updatePhase5(context); break;
        case EffectPhase: object.updatePhase6(context); break;
        default: break;
    }
}

const std::int32_t defaultMaxPasses = 5;

// How many entries ahead a phase walk fetches objects: enough for memory to
// answer during the updates in between.
const std::size_t fetchAhead = 4;


Spatial::AlignedBox2D emptyBox() { return Spatial::AlignedBox2D(Math::Vector2(), Math::Vector2()); }

// Unset or not a number reads as false.
bool settingFlag(const char* key) { return Setting::findSetting(key).getBool(); }

// Box2D's debug-draw flags, one per setting.
std::uint32_t debugDrawFlags() {
    std::uint32_t flags = 0;
    if (settingFlag("render.physics.drawShapes")) flags |= b2Draw::e_shapeBit;
    if (settingFlag("render.physics.drawJoints")) flags |= b2Draw::e_jointBit;
    if (settingFlag("render.physics.drawAABBs")) flags |= b2Draw::e_aabbBit;
    if (settingFlag("render.physics.drawPairs")) flags |= b2Draw::e_pairBit;
    if (settingFlag("render.physics.drawCOMs")) flags |= b2Draw::e_centerOfMassBit;
    return flags;
}

std::uint32_t readMaxPasses() {
    return static_cast<std::uint32_t>(
        Setting::findSetting("world.maxStepIterations").getNonNegativeIntOr(defaultMaxPasses));
}

}  // namespace

GameWorld::GameWorld()
    : collisionManager(emptyBox()),
      physicsWorld(),
      staticBody(),
      debugDraw(),
      renderQuery(),
      renderList(),
      listedPlaces(),
      nextListPlace(0),
      listedSinceSweep(0),
      foundListed(),
      sweepFrom(nullptr),
      renderables(),
      boundingObjects(),
      maxPasses(readMaxPasses()),
      walkDepth(0),
      stepCount(0),
      time() {
    // Every layer of the world is a 2-D tree.
    for (unsigned layer = 0; layer < Collision::worldCollisionLayerCount; ++layer) {
        collisionManager.addLayer(static_cast<Collision::CollisionLayer>(layer), Collision::CollisionManager::Tree2D);
    }
    renderQuery.setLayers(Collision::layerSetOf(Collision::RenderableBoundsLayer));
    renderQuery.setRelation(Spatial::Intersects);
    applySettings();
}

GameWorld::~GameWorld() = default;

bool GameWorld::addObject(const std::shared_ptr<WorldObject>& object, bool keepStrong) {
    if (!object) return false;
    if (keepStrong && !owners.add(object.get(), object)) return false;

    object->self = object;
    object->onSelfReferenceSet();
    for (std::uint32_t phase = 0; phase < UpdatePhaseCount; ++phase) {
        if (takesPart(*object, static_cast<UpdatePhase>(phase))) {
            phaseLists[phase].push_back(PhaseEntry{object, dynamic_cast<const void*>(object.get()), object.get()});
        }
    }
    object->addedToWorld(*this);
    return true;
}

void GameWorld::removeObject(const WorldObject* object) {
    // The object may die here, and its destructor may remove further objects:
    // take the entry out of the map before the last reference goes.
    std::shared_ptr<WorldObject> last = owners.get(object);
    owners.remove(object);
}

void GameWorld::runPhase(UpdatePhase phase, const Timing::Time& stepTime) {
    if (phase >= UpdatePhaseCount) return;

    PhaseContext::ScheduledMap scheduled;
    PhaseContext context(stepTime, phase, scheduled);

    // The first pass walks the phase list itself, so that objects added to it
    // during the pass are updated too.
    PhaseList rerunList;
    PhaseList* list = &phaseLists[phase];
    for (std::uint32_t pass = 0; pass < maxPasses; ++pass) {
        context.setMayRepeat(pass + 1 < maxPasses);
        walk(*list, phase, context);
        if (!context.mayRepeat() || scheduled.isEmpty()) break;

        // Later passes run only what was scheduled, in creation order.
        rerunList.clear();
        Iterator::Iterator<std::shared_ptr<WorldObject>> it = scheduled.getValueIterator();
        while (it.hasNext()) {
            const std::shared_ptr<WorldObject> object = it.next();
            rerunList.push_back(PhaseEntry{object, dynamic_cast<const void*>(object.get()), object.get()});
        }
        scheduled.clear();
        list = &rerunList;
        context.nextPass();
    }
}

void GameWorld::walk(PhaseList& list, UpdatePhase phase, PhaseContext& context) {
    ++walkDepth;
    bool sawDead = false;
    // By index, reading the size each time: an object added during the walk
    // is appended (which may move the entries) and updated in this walk too.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The objects of a big level do not fit in the cache: each one read
        // in turn would wait for memory. Fetched a few entries ahead, it
        // arrives while the objects before it update. An object made by
        // std::make_shared has its reference counts just before it.
        if (i + fetchAhead < list.size()) {
            const PhaseEntry& ahead = list[i + fetchAhead];
            __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(ahead.block) - 16));
            __builtin_prefetch(ahead.part);
        }
        std::shared_ptr<WorldObject> object = list[i].object.lock();
        if (!object) {
            sawDead = true;
            continue;
        }
        update(*object, phase, context);
        context.markRun(*object);
    }
    --walkDepth;
    // An entry that died stays dead: dropped in one sweep that keeps the
    // order, once no walk still counts positions in a list.
    if (sawDead && walkDepth == 0) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const PhaseEntry& entry) { return entry.object.expired(); }),
                   list.end());
    }
}

void GameWorld::advanceTime(const Timing::Time& stepTime) {
    time += stepTime;
    ++stepCount;
}

void GameWorld::runFixedStep(const Timing::Time& controlTime, const Timing::Time& stepTime) {
    runPhase(ControlPhase, controlTime);
    runPhase(ActionStatePhase, stepTime);
    runPhase(ForcePhase, stepTime);
    stepPhysics(stepTime);
    runPhase(AfterPhysicsPhase, stepTime);
    runPhase(LogicPhase, stepTime);
    runPhase(LightPhase, stepTime);
    advanceTime(stepTime);
}

Timing::Time GameWorld::getTime() const { return time; }

std::uint32_t GameWorld::getStepCount() const { return stepCount; }

Math::Vector2 GameWorld::getMarker(const std::string& name) const { return markers.get(name); }

void GameWorld::setMarker(const std::string& name, const Math::Vector2& position) {
    markers.set(name, position);
}

void GameWorld::clear() {
    for (PhaseList& list : phaseLists) list.clear();
    // Objects held only by the world die here; their destructors may call
    // back into the world, so they die after the map is already empty.
    Container::Map<const WorldObject*, std::shared_ptr<WorldObject>> dying(owners);
    owners.clear();
    dying.clear();
    markers.clear();
    resetPhysics();
    renderList.clear();
    listedPlaces.clear();
    listedSinceSweep = 0;
    sweepFrom = nullptr;
    // Renderables and bounding objects may call back into the world as they
    // die: they die after the maps are already empty.
    Container::Map<const Render::Renderable*, std::shared_ptr<Render::Renderable>> dyingRenderables(renderables);
    Container::Map<const Render::RenderableBoundingObject*, std::shared_ptr<Render::RenderableBoundingObject>>
        dyingBounds(boundingObjects);
    renderables.clear();
    boundingObjects.clear();
    dyingBounds.clear();
    dyingRenderables.clear();
    time = Timing::Time();
}

void GameWorld::stepPhysics(const Timing::Time& stepTime) { physicsWorld.step(stepTime); }

void GameWorld::resetPhysics() {
    physicsWorld.reset();
    applySettings();
}

void GameWorld::applySettings() {
    physicsWorld.getB2World()->SetDebugDraw(&debugDraw);
    physicsWorld.setGravity(Math::Vector2(0, Setting::findSetting("physics.gravityAccel").getDoubleOr(0)));
    debugDraw.SetFlags(debugDrawFlags());
}

void GameWorld::addStaticShape(const Spatial::SpatialObject2D& shape, const Physics::FixtureDef& def) {
    // A reset leaves the old wrapper without its Box2D body.
    if (!staticBody || !staticBody->getB2Body()) staticBody = physicsWorld.createBody(Physics::BodyDef());
    if (staticBody) staticBody->addShape(shape, def);
}

void GameWorld::addRenderable(const std::weak_ptr<Render::Renderable>& renderable, bool keepStrong) {
    std::shared_ptr<Render::Renderable> live = renderable.lock();
    if (!live) return;
    renderList.pushBack(ListedRenderable{nextListPlace++, live});
    if (keepStrong) renderables.set(live.get(), live);
}

void GameWorld::addListedRenderable(const std::shared_ptr<Render::RenderableBoundingObject>& bounds,
                                    bool keepRenderable) {
    if (!bounds || bounds->getRenderable().expired()) return;
    listedPlaces.set(bounds.get(), nextListPlace++);
    ++listedSinceSweep;
    addRenderableBoundingObject(bounds, keepRenderable);
}

void GameWorld::addRenderableBoundingObject(const std::shared_ptr<Render::RenderableBoundingObject>& bounds,
                                            bool keepRenderable) {
    if (!bounds) return;
    std::shared_ptr<Render::Renderable> live = bounds->getRenderable().lock();
    if (!live) return;
    bounds->setLayers(Collision::layerSetOf(Collision::RenderableBoundsLayer));
    collisionManager.addObject(bounds);
    boundingObjects.set(bounds.get(), bounds);
    if (keepRenderable) renderables.set(live.get(), live);
}

std::shared_ptr<Render::RenderableBoundingObject> GameWorld::addBoundedRenderable(
    const std::weak_ptr<Render::Renderable>& renderable, bool keepRenderable, const Spatial::ShapeList& list,
    const Math::Vector2& offset) {
    if (renderable.expired()) return nullptr;
    std::shared_ptr<Render::RenderableBoundingObject> bounds =
        std::make_shared<Render::RenderableBoundingObject>(renderable);
    bounds->addShapeList(list, offset);
    addRenderableBoundingObject(bounds, keepRenderable);
    return bounds;
}

void GameWorld::submitRenderables(Render::RenderLayerRegistry& registry) {
    Render::RenderRegistryInterface& submission = registry.getInterface();

    // Each bounding object once, however many of its shapes were met.
    Collision::CollisionObjectSet found;
    Collision::CollisionObjectAppendOperator<Collision::CollisionObjectSet> collect(&found);
    std::shared_ptr<const Spatial::SpatialObject2D> view = registry.getLayerObject(Render::RenderState::renderLayer);
    if (view) {
        collisionManager.query(Render::BaseSpriteRenderable::widenedView(*view), renderQuery, collect);
    } else {
        collisionManager.forEach(renderQuery, collect);
    }
    foundListed.clear();
    for (Collision::CollisionObjectSet::ConstPosition it = found.begin(); it != found.end(); ++it) {
        std::shared_ptr<Render::RenderableBoundingObject> bounds =
            std::dynamic_pointer_cast<Render::RenderableBoundingObject>(it->lock());
        if (!bounds) continue;
        std::shared_ptr<Render::Renderable> renderable = bounds->getRenderable().lock();
        const std::uint64_t* place = listedPlaces.getPointer(bounds.get());
        if (!renderable) {
            listedPlaces.remove(bounds.get());
            boundingObjects.remove(bounds.get());
        } else if (place) {
            foundListed.push_back(ListedRenderable{*place, renderable});
        } else {
            renderable->submitIfVisible(submission);
        }
    }

    // The render list and the listed renderables found, merged in the order
    // they were added, so that a renderable's place among others of its
    // depth does not depend on how it is filed.
    std::sort(foundListed.begin(), foundListed.end(),
              [](const ListedRenderable& a, const ListedRenderable& b) { return a.place < b.place; });
    std::vector<ListedRenderable>::const_iterator listed = foundListed.begin();
    RenderList::Position position = renderList.begin();
    while (position != renderList.end()) {
        for (; listed != foundListed.end() && listed->place < position->place; ++listed) {
            std::shared_ptr<Render::Renderable> renderable = listed->renderable.lock();
            if (renderable) renderable->submitIfVisible(submission);
        }
        std::shared_ptr<Render::Renderable> renderable = position->renderable.lock();
        if (!renderable) {
            RenderList::Position dead = position++;
            renderList.eraseAt(dead);
            continue;
        }
        renderable->submitIfVisible(submission);
        ++position;
    }
    for (; listed != foundListed.end(); ++listed) {
        std::shared_ptr<Render::Renderable> renderable = listed->renderable.lock();
        if (renderable) renderable->submitIfVisible(submission);
    }
    foundListed.clear();
    sweepListed();
}

void GameWorld::sweepListed() {
    // A few a frame, and one more for each added since the last sweep: the
    // cost stays flat, and no level can add them faster than they are gone
    // through.
    const std::size_t checks = 4 + listedSinceSweep;
    listedSinceSweep = 0;
    typedef Container::Map<const Render::RenderableBoundingObject*, std::uint64_t> Places;
    for (std::size_t i = 0; i < checks && !listedPlaces.isEmpty(); ++i) {
        Places::Position position = sweepFrom ? listedPlaces.upperBound(sweepFrom) : listedPlaces.begin();
        if (position == listedPlaces.end()) position = listedPlaces.begin();
        // Only compared, never followed: it may be gone by the next frame.
        const Render::RenderableBoundingObject* bounds = position->first;
        sweepFrom = bounds;
        std::shared_ptr<Render::RenderableBoundingObject> live = boundingObjects.get(bounds);
        if (live && !live->getRenderable().expired()) continue;
        listedPlaces.remove(bounds);
        // Its last owner: it leaves the collision space as it dies.
        live.reset();
        boundingObjects.remove(bounds);
    }
}

}  // namespace World
}  // namespace Project
