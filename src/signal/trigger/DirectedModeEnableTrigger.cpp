/*
 * Switches the player into or out of scripted control when fired, with the direction read once
 * from "Enable" at parse.
 */
#include "signal/trigger/DirectedModeEnableTrigger.h"

#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/ScriptedPlayer.h"

namespace Project {
namespace TWObject {

// With no "Enable" key, the trigger takes control.
DirectedModeEnableTrigger::DirectedModeEnableTrigger() : enable(true) {}

DirectedModeEnableTrigger::~DirectedModeEnableTrigger() {}

void DirectedModeEnableTrigger::parse(TWMap::ParseContext& context) {
    AbstractReceiveTrigger::parse(context);
    TWMap::readMapObjectBool(*context.mapObject, "Enable", enable);
}

void DirectedModeEnableTrigger::fire() {
    ScriptedPlayer* player = ScriptedPlayer::getInstance();
    // With no player instance, the firing is lost.
    if (player) player->setDirected(enable);
}

}  // namespace TWObject
}  // namespace Project
