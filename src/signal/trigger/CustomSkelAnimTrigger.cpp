/*
 * Turns the map's "Targets" links into weak references to skeleton decorations during link
 * resolution, and hands fire code strong references to those still alive. Weak storage keeps the
 * trigger from holding removed decorations alive.
 */
#include "signal/trigger/CustomSkelAnimTrigger.h"

#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/fixture/CustomSkelAnimObject.h"

namespace Project {
namespace TWObject {

CustomSkelAnimTrigger::~CustomSkelAnimTrigger() {}

void CustomSkelAnimTrigger::resolveLinks(TWMap::ParseContext& context) {
    Container::Vector<Property::MapObjectLink> links;
    // Without the id table or a readable "Targets" list, the trigger keeps no targets. A link
    // listed twice is stored twice.
    if (!context.worldObjectsById || !TWMap::readMapObjectLinks(*context.mapObject, "Targets", links)) return;
    for (uint32_t i = 0; i < links.size(); ++i) {
        const Property::MapObjectLink& link = links.get(i);
        if (link.isNull() || link.objectId < 0) continue;
        std::shared_ptr<CustomSkelAnimObject> target = std::dynamic_pointer_cast<CustomSkelAnimObject>(
            context.worldObjectsById->get(static_cast<std::uint32_t>(link.objectId)));
        if (target) targets.add(target);
    }
}

Container::Vector<std::shared_ptr<CustomSkelAnimObject>> CustomSkelAnimTrigger::getTargets() const {
    Container::Vector<std::shared_ptr<CustomSkelAnimObject>> live;
    for (uint32_t i = 0; i < targets.size(); ++i) {
        // Expired targets are skipped, not removed, so they are passed over again on each call.
        std::shared_ptr<CustomSkelAnimObject> target = targets.get(i).lock();
        if (target) live.add(target);
    }
    return live;
}

}  // namespace TWObject
}  // namespace Project
