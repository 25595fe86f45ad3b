/*
 * Keeps weak references to resettable targets, so the list holds none of them alive. A firing
 * resets the live ones in list order and erases the rest.
 */
#include "object/manipulator/Resetter.h"

#include "object/Resettable.h"

namespace Project {
namespace TWObject {

Resetter::Resetter() {}

Resetter::~Resetter() {}

void Resetter::addTarget(const Map::MapObject& mapObject, const std::shared_ptr<World::WorldObject>& worldObject,
                         const std::string& linkData) {
    std::shared_ptr<Resettable> target = std::dynamic_pointer_cast<Resettable>(worldObject);
    // Targets that are empty or cannot be reset are not stored.
    if (target) targets.pushBack(target);
}

void Resetter::fire() {
    visitTargets(targets, [](const std::weak_ptr<Resettable>& entry) {
        std::shared_ptr<Resettable> target = entry.lock();
        if (target) target->reset();
        return static_cast<bool>(target);
    });
}

}  // namespace TWObject
}  // namespace Project
