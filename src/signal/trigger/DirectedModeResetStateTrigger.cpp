/*
 * Cancels the player's current action on firing, but only while the player exists and is under
 * scripted control.
 */
#include "signal/trigger/DirectedModeResetStateTrigger.h"

#include "object/ScriptedPlayer.h"

namespace Project {
namespace TWObject {

DirectedModeResetStateTrigger::~DirectedModeResetStateTrigger() {}

void DirectedModeResetStateTrigger::fire() {
    ScriptedPlayer* player = ScriptedPlayer::getInstance();
    if (player && player->isDirected()) player->cancelAction();
}

}  // namespace TWObject
}  // namespace Project
