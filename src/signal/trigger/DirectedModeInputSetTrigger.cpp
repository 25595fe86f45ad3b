/*
 * Reads one game action id and an on/off value at parse, and passes both to the player's scripted
 * input on each firing.
 */
#include "signal/trigger/DirectedModeInputSetTrigger.h"

#include <string>

#include "foundation/input/GameAction.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/ScriptedPlayer.h"

namespace Project {
namespace TWObject {

// action stays gameActionCount when the map has no "Input" key, and fire then passes that value
// on; setValue defaults to on.
DirectedModeInputSetTrigger::DirectedModeInputSetTrigger() : action(Input::gameActionCount), setValue(true) {}

DirectedModeInputSetTrigger::~DirectedModeInputSetTrigger() {}

void DirectedModeInputSetTrigger::parse(TWMap::ParseContext& context) {
    AbstractReceiveTrigger::parse(context);
    std::string id;
    if (TWMap::readMapObjectString(*context.mapObject, "Input", id)) action = Input::gameActionFromId(id);
    TWMap::readMapObjectBool(*context.mapObject, "SetValue", setValue);
}

void DirectedModeInputSetTrigger::fire() {
    ScriptedPlayer* player = ScriptedPlayer::getInstance();
    // With no player instance, the firing does nothing.
    if (player) player->setDirectedInput(action, setValue);
}

}  // namespace TWObject
}  // namespace Project
