#include "player/PlayerAudio.h"

namespace Project {
namespace TWPlayer {

PlayerAudio::PlayerAudio() {}

PlayerAudio::~PlayerAudio() {}

}  // namespace TWPlayer
}  // namespace Project
