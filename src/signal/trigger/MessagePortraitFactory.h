#pragma once

#include <memory>
#include <string>

namespace Project {
namespace TWGame {

class MessagePortrait;

// The portrait of that name: a character portrait when a path map of that
// name describes one ("talkAnim", "blinkAnim", "talkSprites",
// "blinkSprites"), else a static portrait when a sprite has that name, else
// none.
std::shared_ptr<MessagePortrait> createMessagePortrait(const std::string& name);

}  // namespace TWGame
}  // namespace Project
