#include "signal/trigger/DirectedModeLookPosTrigger.h"

#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"

namespace Project {
namespace TWObject {

DirectedModeLookPosTrigger::DirectedModeLookPosTrigger() : relative(false) {}

DirectedModeLookPosTrigger::~DirectedModeLookPosTrigger() {}

void DirectedModeLookPosTrigger::parse(TWMap::ParseContext& context) {
    AbstractReceiveTrigger::parse(context);
    const Map::MapObject& mapObject = *context.mapObject;
    lookTarget = mapObject.getPosition();
    TWMap::readMapObjectBool(mapObject, "Relative", relative);
    if (relative) TWMap::readMapObjectVector2(mapObject, "RelativeVector", lookTarget);
}

void DirectedModeLookPosTrigger::fire() {
    std::shared_ptr<TWPlayer::PlayerControl> control =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerControl);
    if (!control) return;
    if (relative) {
        control->setDirectedLookVector(lookTarget);
    } else {
        control->setDirectedLookPosition(lookTarget);
    }
}

}  // namespace TWObject
}  // namespace Project
