/*
 * Builds the message screen that a map object's type name asks for. The queued screen is also
 * returned as the slot listener, so its "next" and "previous" signals can be routed to it.
 */
#include "signal/trigger/MessageScreenFactory.h"

#include <memory>

#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "signal/trigger/MessageScreenQueued.h"
#include "signal/trigger/MessageScreenSingle.h"

namespace Project {
namespace TWObject {

TWMap::CreatedObject createMessageScreen(const Map::MapObject& mapObject) {
    TWMap::CreatedObject created;
    const std::string& type = mapObject.getObjectType()->getName();
    if (type == "MessageScreenSingle") {
        created.object = std::make_shared<MessageScreenSingle>();
    } else if (type == "MessageScreenQueued") {
        std::shared_ptr<MessageScreenQueued> queued = std::make_shared<MessageScreenQueued>();
        created.object = queued;
        created.slotListener = queued;
    }
    // An unknown type name, compared with letter case, leaves both fields empty.
    return created;
}

}  // namespace TWObject
}  // namespace Project
