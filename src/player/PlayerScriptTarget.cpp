/*
 * Script requests on the player are carried out by fetching the needed part (physics object,
 * control, action state or animation state) through currentPlayerPart on every call and forwarding
 * the request to it. Every method checks that the part exists first. When it is missing, queries
 * answer false and commands do nothing. No state is kept between calls, so consecutive requests
 * may reach different players.
 */
#include "player/PlayerScriptTarget.h"

#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerAnimInfo.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"

namespace Project {
namespace TWPlayer {

PlayerScriptTarget::~PlayerScriptTarget() {}

// Local bounds are moved into world space by the body position. For example, a local box from
// (-0.5,-1) to (0.5,1) at position (3,2) becomes (2.5,1) to (3.5,3). Without a physics object,
// bounds is left untouched and false is returned.
bool PlayerScriptTarget::getBounds(Spatial::AlignedBox2D& bounds) const {
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    if (!physics) return false;
    bounds = physics->getLocalBounds();
    bounds.translate(physics->getPosition());
    return true;
}

bool PlayerScriptTarget::isDirected() const {
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
    return control && control->getControlMode() == PlayerControl::Directed;
}

void PlayerScriptTarget::setDirected(bool directed) {
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
    // Returns early when the mode already matches the request. So switching directed off while not
    // directed keeps the current mode, instead of restoring the previous one.
    if (!control || directed == (control->getControlMode() == PlayerControl::Directed)) return;
    // Leaving directed mode goes back to whatever getPreviousControlMode reports, not to a fixed
    // mode.
    control->setControlMode(directed ? PlayerControl::Directed : control->getPreviousControlMode());
}

void PlayerScriptTarget::setDirectedInput(std::int32_t action, bool down) {
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
    if (control) control->setDirectedInput(action, down);
}

void PlayerScriptTarget::setDirectedLookVector(const Math::Vector2& vector) {
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
    if (control) control->setDirectedLookVector(vector);
}

void PlayerScriptTarget::setDirectedLookPosition(const Math::Vector2& position) {
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
    if (control) control->setDirectedLookPosition(position);
}

void PlayerScriptTarget::cancelAction() {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    if (state) state->cancelAction();
}

bool PlayerScriptTarget::playCustomAnimation(const std::shared_ptr<const Animation::SkeletonAnimation>& animation,
                                             const Timing::Time& transition) {
    std::shared_ptr<PlayerAnimState> anim = currentPlayerPart(&GlobalPlayerManager::getPlayerAnimState);
    // The same transition time is passed for both time arguments and both flags are true. The
    // result is false without an animation state; otherwise it is whatever the animation state
    // answers.
    return anim && anim->playCustomAnimation(PlayerAnimEntry(animation), true, true, transition, transition);
}

}  // namespace TWPlayer
}  // namespace Project
