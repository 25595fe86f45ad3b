/*
 * Each query fetches the needed player part through currentPlayerPart and reads one value from it.
 * A missing part gives a neutral answer, false or Normal, so level logic may ask before any player
 * exists.
 */
#include "player/PlayerStatusReport.h"

#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"

namespace Project {
namespace TWPlayer {

PlayerStatusReport::~PlayerStatusReport() {}

bool PlayerStatusReport::hasPlayer() const {
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    // A physics object in NoBody mode counts as no player, the same as a missing one.
    return physics && physics->getBodyMode() != PlayerPhysicsObject::NoBody;
}

// Without a player state the answer is Normal, so a caller cannot tell a missing player from an
// idle one.
int PlayerStatusReport::getActionState() const {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    return state ? state->getActionState() : PlayerState::Normal;
}

bool PlayerStatusReport::isOnGround() const {
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    return physics && physics->isOnGround();
}

bool PlayerStatusReport::isFacingRight() const {
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
    return control && control->isFacingRight();
}

bool PlayerStatusReport::isHoldingObject() const {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    return state && state->isHoldingObject();
}

}  // namespace TWPlayer
}  // namespace Project
