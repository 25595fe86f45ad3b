/*
 * Collects signal senders keyed by object id, receivers keyed by object id plus lower-cased slot
 * name, and the connections that senders ask for. Nothing is connected while objects register, so
 * senders and receivers may arrive in any order; wire resolves every queued connection against
 * both maps at the end, and clear empties all three collections.
 */
#include "level/map/SignalParser.h"

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/PropertyList.h"
#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalReceiver.h"
#include "foundation/signal/SignalSender.h"
#include "foundation/signal/SignalSlotListener.h"
#include "level/map/MapObject.h"
#include "level/property/MapObjectLinkProperty.h"

namespace Project {
namespace TWMap {

namespace {

const char* const receiverListName = "receiver";

}  // namespace

SignalParser::ReceiverKey::ReceiverKey() : objectId(0), name() {}

// Lower-casing happens only here, so registration, lookup and queued connections all compare
// folded names.
SignalParser::ReceiverKey::ReceiverKey(std::uint32_t objectId, const std::string& name)
    : objectId(objectId), name(Misc::toLowerCase(name)) {}

// Compares by id, then by name, giving the ordering the receiver map needs.
bool SignalParser::ReceiverKey::operator<(const ReceiverKey& other) const {
    if (objectId != other.objectId) return objectId < other.objectId;
    return name < other.name;
}

SignalParser::SignalConnection::SignalConnection(std::uint32_t senderId, const ReceiverKey& receiver)
    : senderId(senderId), receiver(receiver) {}

SignalParser::SignalParser() {}

void SignalParser::addSender(const Map::MapObject& mapObject, const std::shared_ptr<TWSignal::SignalSender>& sender) {
    // A null sender is neither stored nor given any connections.
    if (!sender) return;
    senders.add(mapObject.getId(), sender);
    std::shared_ptr<Property::PropertyList> links =
        std::dynamic_pointer_cast<Property::PropertyList>(mapObject.findProperty(receiverListName));
    // A missing "receiver" property, or one that is not a PropertyList, queues no connection.
    if (!links) return;
    for (std::uint32_t i = 0; i < links->count(); ++i) {
        std::shared_ptr<Property::MapObjectLinkProperty> link = links->getItemAs<Property::MapObjectLinkProperty>(i);
        // Items that are not link properties, and null links, are skipped.
        if (!link || link->getValue().isNull()) continue;
        const Property::MapObjectLink& target = link->getValue();
        connections.add(SignalConnection(mapObject.getId(),
                                         ReceiverKey(static_cast<std::uint32_t>(target.objectId), target.linkData)));
    }
}

void SignalParser::addReceiver(std::uint32_t objectId, const std::shared_ptr<TWSignal::SignalReceiver>& receiver,
                               const std::string& name) {
    if (!receiver) return;
    receivers.add(ReceiverKey(objectId, name), receiver);
}

void SignalParser::addReceivers(std::uint32_t objectId, const TWSignal::SignalSlotListener& listener) {
    Iterator::Iterator<TWSignal::SignalSlotListener::SlotEntry> slots = listener.getSlots();
    while (slots.hasNext()) {
        const TWSignal::SignalSlotListener::SlotEntry& slot = slots.next();
        addReceiver(objectId, slot.second.receiver, slot.first);
    }
}

std::shared_ptr<TWSignal::SignalReceiver> SignalParser::findReceiver(std::uint32_t objectId,
                                                                     const std::string& name) const {
    return receivers.get(ReceiverKey(objectId, name));
}

// Connections stay queued after wiring, so calling wire again passes the same pairs to
// connectSignal again.
void SignalParser::wire() {
    for (const SignalConnection& connection : connections) {
        std::shared_ptr<TWSignal::SignalSender> sender = senders.get(connection.senderId);
        std::shared_ptr<TWSignal::SignalReceiver> receiver = receivers.get(connection.receiver);
        if (sender && receiver) TWSignal::connectSignal(sender, receiver);
    }
}

void SignalParser::clear() {
    senders.clear();
    receivers.clear();
    connections.clear();
}

std::uint32_t SignalParser::getConnectionCount() const { return connections.size(); }

}  // namespace TWMap
}  // namespace Project
