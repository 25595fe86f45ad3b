#include "geometry/world/GameWorld.h"

#include "foundation/setting/SettingManager.h"
#include "geometry/world/PhaseContext.h"
#include "geometry/world/WorldObject.h"

namespace Project {
namespace World {

namespace {

// Plain switches: tables of pointers to these virtual members are
// miscompiled by the sanitizer builds of our compiler.
bool takesPart(const WorldObject& object, std::uint32_t phase) {
    switch (phase) {
        case 0: return object.inPhase0();
        case 1: return object.inPhase1();
        case 2: return object.inPhase2();
        case 3: return object.inPhase3();
        case 4: return object.inPhase4();
        case 5: return object.inPhase5();
        case 6: return object.inPhase6();
        default: return false;
    }
}

void update(WorldObject& object, std::uint32_t phase, PhaseContext& context) {
    switch (phase) {
        case 0: object.updatePhase0(context); break;
        case 1: object.updatePhase1(context); break;
        case 2: object.updatePhase2(context); break;
        case 3: object.updatePhase3(context); break;
        case 4: object.updatePhase4(context); break;
        case 5: object.updatePhase5(context); break;
        case 6: object.updatePhase6(context); break;
        default: break;
    }
}

const std::int32_t defaultMaxPasses = 5;

std::uint32_t readMaxPasses() {
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    if (!settings) return defaultMaxPasses;
    return static_cast<std::uint32_t>(
        settings->get("world.maxStepIterations").getNonNegativeIntOr(defaultMaxPasses));
}

}  // namespace

GameWorld::GameWorld() : maxPasses(readMaxPasses()), stepCount(0), time() {}

GameWorld::~GameWorld() = default;

bool GameWorld::addObject(const std::shared_ptr<WorldObject>& object, bool keepStrong) {
    if (!object) return false;
    if (keepStrong && !owners.add(object.get(), object)) return false;

    object->self = object;
    object->onSelfReferenceSet();
    for (std::uint32_t phase = 0; phase < PhaseCount; ++phase) {
        if (takesPart(*object, phase)) phaseLists[phase].pushBack(object);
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

void GameWorld::runPhase(std::uint32_t phase, const Timing::Time& stepTime) {
    if (phase >= PhaseCount) return;

    PhaseContext::UpdatedSet updated;
    PhaseContext::ScheduledMap scheduled;
    PhaseContext context(stepTime, updated, scheduled);

    // The first pass walks the phase list itself, so that objects added to it
    // during the pass are updated too.
    PhaseList rerunList;
    PhaseList* list = &phaseLists[phase];
    for (std::uint32_t pass = 0; pass < maxPasses; ++pass) {
        context.setMayRepeat(pass + 1 < maxPasses);
        walk(*list, phase, context, updated);
        if (!context.mayRepeat() || scheduled.isEmpty()) break;

        // Later passes run only what was scheduled, in creation order.
        rerunList.clear();
        Iterator::Iterator<std::shared_ptr<WorldObject>> it = scheduled.getValueIterator();
        while (it.hasNext()) rerunList.pushBack(it.next());
        scheduled.clear();
        list = &rerunList;
        context.nextPass();
    }
}

void GameWorld::walk(PhaseList& list, std::uint32_t phase, PhaseContext& context,
                     PhaseContext::UpdatedSet& updated) {
    PhaseList::Position position = list.begin();
    while (position != list.end()) {
        std::shared_ptr<WorldObject> object = position->lock();
        if (!object) {
            PhaseList::Position dead = position++;
            list.eraseAt(dead);
            continue;
        }
        update(*object, phase, context);
        updated.add(object.get());
        ++position;
    }
}

void GameWorld::advanceTime(const Timing::Time& stepTime) {
    time += stepTime;
    ++stepCount;
}

Timing::Time GameWorld::getTime() const { return time; }

std::uint32_t GameWorld::getStepCount() const { return stepCount; }

Math::Vector2 GameWorld::getMarker(const std::string& name) const { return markers.get(name); }

void GameWorld::setMarker(const std::string& name, const Math::Vector2& position) {
    markers.set(name, position);
}

void GameWorld::clear() {
    for (std::uint32_t phase = 0; phase < PhaseCount; ++phase) phaseLists[phase].clear();
    // Objects held only by the world die here; their destructors may call
    // back into the world, so they die after the map is already empty.
    Container::Map<const WorldObject*, std::shared_ptr<WorldObject>> dying(owners);
    owners.clear();
    dying.clear();
    markers.clear();
    time = Timing::Time();
}

}  // namespace World
}  // namespace Project
