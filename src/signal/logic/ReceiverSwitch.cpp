/*
 * Sends its own on state to one receiver at a time, chosen by position among the resolved routes.
 * The routes are built from the "receiver" links once the loader's signal parser can look them up.
 */
#include "signal/logic/ReceiverSwitch.h"

#include <memory>

#include "level/map/SignalParser.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWSignal {

ReceiverSwitch::ReceiverSwitch() { deriveOutputFromInput(); }

ReceiverSwitch::~ReceiverSwitch() {}

bool ReceiverSwitch::isSignalOn() const {
    // With no senders connected, the switch counts as on.
    return computeOnce([this]() { return !hasSenders() || SignalReceiver::isSignalOn(); });
}

bool ReceiverSwitch::isSignalOnFor(const SignalReceiver& receiver) const {
    // Every receiver sees off when there are no routes or the switch itself is off.
    if (routes.isEmpty() || !isSignalOn()) return false;
    // Compares by identity. An entry left null never matches, so selecting it routes to nothing.
    return routes.get(selectedPosition(routes.size())) == &receiver;
}

bool ReceiverSwitch::hasLinksToResolve() const { return true; }

void ReceiverSwitch::resolveLinks(TWMap::ParseContext& context) {
    Container::Vector<Property::MapObjectLink> links;
    // Without a signal parser or a "receiver" property, the existing routes stay untouched.
    if (!context.signalParser || !TWMap::readMapObjectLinks(*context.mapObject, "receiver", links)) return;
    routes.clear();
    for (std::uint32_t i = 0; i < links.size(); ++i) {
        const Property::MapObjectLink& link = links.get(i);
        std::shared_ptr<SignalReceiver> target;
        if (!link.isNull()) {
            target = context.signalParser->findReceiver(static_cast<std::uint32_t>(link.objectId), link.linkData);
        }
        // Pushed even when null, so route positions always match the link order.
        routes.pushBack(target.get());
    }
}

}  // namespace TWSignal
}  // namespace Project
