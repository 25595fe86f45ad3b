/*
 * Defines a trigger that calls fire once each time its signal input goes from off to on, checking
 * the input once per step in phase 4. Parsing registers the parsed object as the receiver for its
 * map object's id with an empty input name.
 */
#include "object/AbstractReceiveTrigger.h"

#include <memory>
#include <string>

#include "level/map/MapObject.h"
#include "level/map/SignalParser.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

AbstractReceiveTrigger::AbstractReceiveTrigger() : lastInput(false) {}

AbstractReceiveTrigger::~AbstractReceiveTrigger() {}

bool AbstractReceiveTrigger::inPhase4() const { return true; }

void AbstractReceiveTrigger::updatePhase4(World::PhaseContext& context) {
    // The previous sample is saved before being overwritten, so that only an off-to-on change
    // fires.
    const bool previous = lastInput;
    lastInput = isSignalOn();
    if (!previous && lastInput) fire();
}

void AbstractReceiveTrigger::parse(TWMap::ParseContext& context) { parseObject(context); }

void AbstractReceiveTrigger::parseObject(TWMap::ParseContext& context) {
    std::shared_ptr<TWSignal::SignalReceiver> receiver =
        std::dynamic_pointer_cast<TWSignal::SignalReceiver>(context.object);
    // The call does nothing when the object is not a receiver or the context lacks a signal parser
    // or a map object.
    if (!receiver || !context.signalParser || !context.mapObject) return;
    context.signalParser->addReceiver(context.mapObject->getId(), receiver, std::string());
}

}  // namespace TWObject
}  // namespace Project
