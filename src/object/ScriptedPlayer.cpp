#include "object/ScriptedPlayer.h"

namespace Project {
namespace TWObject {

ScriptedPlayer::~ScriptedPlayer() {}

}  // namespace TWObject
}  // namespace Project
