#include "player/PlayerAnimState.h"

namespace Project {
namespace TWPlayer {

PlayerAnimState::PlayerAnimState() {}

PlayerAnimState::~PlayerAnimState() {}

}  // namespace TWPlayer
}  // namespace Project
