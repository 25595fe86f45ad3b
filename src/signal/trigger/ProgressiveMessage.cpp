/*
 * Sets a message's defaults: no portrait, right alignment and a display time of 2000.
 */
#include "signal/trigger/ProgressiveMessage.h"

#include "signal/trigger/MessagePortrait.h"

namespace Project {
namespace TWGame {

ProgressiveMessage::ProgressiveMessage(const std::string& text)
    : text(text), alignRight(true), displayTime(static_cast<std::int32_t>(2000)) {}

}  // namespace TWGame
}  // namespace Project
