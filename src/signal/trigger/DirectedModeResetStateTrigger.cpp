#include "signal/trigger/DirectedModeResetStateTrigger.h"

#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerState.h"

namespace Project {
namespace TWObject {

DirectedModeResetStateTrigger::~DirectedModeResetStateTrigger() {}

void DirectedModeResetStateTrigger::fire() {
    std::shared_ptr<TWPlayer::PlayerControl> control =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerControl);
    if (!control || control->getControlMode() != TWPlayer::PlayerControl::Directed) return;
    std::shared_ptr<TWPlayer::PlayerState> state =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerState);
    if (state) state->cancelAction();
}

}  // namespace TWObject
}  // namespace Project
