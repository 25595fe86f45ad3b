#include "signal/trigger/DirectedModeEnableTrigger.h"

#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"

namespace Project {
namespace TWObject {

DirectedModeEnableTrigger::DirectedModeEnableTrigger() : enable(true) {}

DirectedModeEnableTrigger::~DirectedModeEnableTrigger() {}

void DirectedModeEnableTrigger::parse(TWMap::ParseContext& context) {
    AbstractReceiveTrigger::parse(context);
    TWMap::readMapObjectBool(*context.mapObject, "Enable", enable);
}

void DirectedModeEnableTrigger::fire() {
    std::shared_ptr<TWPlayer::PlayerControl> control =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerControl);
    if (!control) return;
    const bool directed = control->getControlMode() == TWPlayer::PlayerControl::Directed;
    if (enable == directed) return;
    control->setControlMode(enable ? TWPlayer::PlayerControl::Directed : control->getPreviousControlMode());
}

}  // namespace TWObject
}  // namespace Project
