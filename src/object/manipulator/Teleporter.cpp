/*
 * Stores teleportable targets with their destination text. When fired, it teleports each live
 * target to the point its entry picks.
 */
#include "object/manipulator/Teleporter.h"

#include "gameworld/GameWorld.h"
#include "level/map/MapObject.h"
#include "level/parser/ParseContext.h"
#include "object/Teleportable.h"

namespace Project {
namespace TWObject {

Teleporter::Teleporter() : targets(), position() {}

Teleporter::~Teleporter() {}

void Teleporter::addTarget(const Map::MapObject& mapObject, const std::shared_ptr<World::WorldObject>& worldObject,
                           const std::string& linkData) {
    std::shared_ptr<Teleportable> target = std::dynamic_pointer_cast<Teleportable>(worldObject);
    if (target) targets.pushBack(TeleportEntry{target, linkData});
}

void Teleporter::fire() {
    // The world is looked up once for each firing; without one, every named destination falls back
    // to (0, 0).
    const World::GameWorld* world = World::GameWorld::getInstance();
    visitTargets(targets, [this, world](const TeleportEntry& entry) {
        std::shared_ptr<Teleportable> target = entry.target.lock();
        if (!target) return false;
        if (entry.destination.empty()) {
            // This is the position read at parse time.
            target->teleport(position);
        } else {
            target->teleport(world ? world->getMarker(entry.destination) : Math::Vector2(0, 0));
        }
        return true;
    });
}

void Teleporter::parse(TWMap::ParseContext& context) {
    // Copied once here; fire uses only this copy.
    position = context.mapObject->getPosition();
    Manipulator::parse(context);
}

}  // namespace TWObject
}  // namespace Project
