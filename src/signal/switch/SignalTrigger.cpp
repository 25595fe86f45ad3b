/*
 * Registers a world trigger as the signal sender for its map object when it is parsed.
 */
#include "signal/switch/SignalTrigger.h"

#include <memory>

#include "level/map/SignalParser.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

SignalTrigger::SignalTrigger() {}

SignalTrigger::~SignalTrigger() {}

void SignalTrigger::parse(TWMap::ParseContext& context) {
    std::shared_ptr<TWSignal::SignalSender> sender = std::dynamic_pointer_cast<TWSignal::SignalSender>(context.object);
    // Registration is silently skipped when the object is not a sender, or when there is no signal
    // parser or no map object.
    if (sender && context.signalParser && context.mapObject) context.signalParser->addSender(*context.mapObject, sender);
}

}  // namespace TWObject
}  // namespace Project
