#pragma once

#include <memory>
#include <string>

#include "foundation/timing/Time.h"

namespace Project {
namespace TWGame {

class MessagePortrait;

// One transmission or line of dialogue as the message triggers queue it: a
// plain record, copied into the queue (the portrait is shared).
struct ProgressiveMessage {
    // No portrait, right-aligned, held 2000 ms once typed out.
    explicit ProgressiveMessage(const std::string& text = std::string());

    // Empty for none.
    std::shared_ptr<MessagePortrait> portrait;
    // Formatted text, with the pause and speed tags of the typing and the
    // "portrait" tag that changes the face mid-message.
    std::string text;
    // Which side of the screen the HUD puts the box and the portrait on.
    bool alignRight;
    // How long the message stays once completely typed.
    Timing::Time displayTime;
};

}  // namespace TWGame
}  // namespace Project
