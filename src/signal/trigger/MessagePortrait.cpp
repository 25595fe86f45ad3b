/*
 * Gives update and followText empty bodies, so a portrait overrides only what it animates.
 */
#include "signal/trigger/MessagePortrait.h"

namespace Project {
namespace TWGame {

MessagePortrait::~MessagePortrait() {}

void MessagePortrait::update(const Timing::Time&) {}

void MessagePortrait::followText(const Text::ProgressiveTextSequencer&) {}

}  // namespace TWGame
}  // namespace Project
