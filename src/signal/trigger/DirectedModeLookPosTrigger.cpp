/*
 * Fixes at parse where the player should look under scripted control, and sends it on each firing,
 * either as a point or as a direction.
 */
#include "signal/trigger/DirectedModeLookPosTrigger.h"

#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/ScriptedPlayer.h"

namespace Project {
namespace TWObject {

DirectedModeLookPosTrigger::DirectedModeLookPosTrigger() : relative(false) {}

DirectedModeLookPosTrigger::~DirectedModeLookPosTrigger() {}

void DirectedModeLookPosTrigger::parse(TWMap::ParseContext& context) {
    AbstractReceiveTrigger::parse(context);
    const Map::MapObject& mapObject = *context.mapObject;
    // Taken first so it stays in place when "Relative" is on but "RelativeVector" is missing.
    lookTarget = mapObject.getPosition();
    TWMap::readMapObjectBool(mapObject, "Relative", relative);
    if (relative) TWMap::readMapObjectVector2(mapObject, "RelativeVector", lookTarget);
}

void DirectedModeLookPosTrigger::fire() {
    ScriptedPlayer* player = ScriptedPlayer::getInstance();
    if (!player) return;
    // The same stored vector goes to different player calls: a direction in relative mode, a world
    // point otherwise.
    if (relative) {
        player->setDirectedLookVector(lookTarget);
    } else {
        player->setDirectedLookPosition(lookTarget);
    }
}

}  // namespace TWObject
}  // namespace Project
