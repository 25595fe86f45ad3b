/*
 * Registers the parsed object as its map object's signal sender, but only when that object is a
 * SignalSender and the context has a signal parser.
 */
#include "signal/logic/SignalStatusSender.h"

#include <memory>

#include "level/map/SignalParser.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWSignal {

SignalStatusSender::SignalStatusSender() {}

SignalStatusSender::~SignalStatusSender() {}

void SignalStatusSender::parse(TWMap::ParseContext& context) {
    std::shared_ptr<SignalSender> self = std::dynamic_pointer_cast<SignalSender>(context.object);
    if (self && context.signalParser) context.signalParser->addSender(*context.mapObject, self);
}

}  // namespace TWSignal
}  // namespace Project
