/*
 * Parsing only hands the display to the receive-trigger parser, which registers it as its map
 * object's input.
 */
#include "signal/logic/SignalDisplay.h"

#include "object/AbstractReceiveTrigger.h"

namespace Project {
namespace TWRender {

SignalDisplay::SignalDisplay() {}

SignalDisplay::~SignalDisplay() {}

void SignalDisplay::parse(TWMap::ParseContext& context) { TWObject::AbstractReceiveTrigger::parseObject(context); }

}  // namespace TWRender
}  // namespace Project
