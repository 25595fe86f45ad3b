/*
 * Links a manipulator's parse to its signal input through AbstractReceiveTrigger. The later link
 * pass turns the "TargetList" links into addTarget calls, which subclasses decide whether to keep.
 */
#include "object/manipulator/Manipulator.h"

#include "foundation/container/Vector.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/AbstractReceiveTrigger.h"

namespace Project {
namespace TWObject {

Manipulator::Manipulator() {}

Manipulator::~Manipulator() {}

void Manipulator::addTarget(const Map::MapObject& mapObject, const std::shared_ptr<World::WorldObject>& worldObject,
                            const std::string& linkData) {}

void Manipulator::parse(TWMap::ParseContext& context) { AbstractReceiveTrigger::parseObject(context); }

// Always true, so every manipulator gets the link pass, even one with an empty target list.
bool Manipulator::hasLinksToResolve() const { return true; }

void Manipulator::resolveLinks(TWMap::ParseContext& context) { resolveTargets(context); }

void Manipulator::resolveTargets(TWMap::ParseContext& context) {
    Container::Vector<Property::MapObjectLink> links;
    // Without map data, or without a readable "TargetList", there is nothing to resolve and no
    // target is added.
    if (!context.mapData || !TWMap::readMapObjectLinks(*context.mapObject, "TargetList", links)) return;
    for (std::uint32_t i = 0; i < links.size(); ++i) {
        const Property::MapObjectLink& link = links.get(i);
        // Null links and ids that name no map object are skipped; the other links keep their list
        // order.
        if (link.isNull()) continue;
        const std::uint32_t id = static_cast<std::uint32_t>(link.objectId);
        std::shared_ptr<Map::MapObject> target = context.mapData->getObject(id);
        if (!target) continue;
        // Without an id table the world object passed on is empty, and the Resetter, Teleporter
        // and PropertySetter then drop that target.
        std::shared_ptr<World::WorldObject> made =
            context.worldObjectsById ? context.worldObjectsById->get(id) : std::shared_ptr<World::WorldObject>();
        addTarget(*target, made, link.linkData);
    }
}

}  // namespace TWObject
}  // namespace Project
