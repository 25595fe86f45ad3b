#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/List.h"
#include "foundation/container/Map.h"

namespace Project {
namespace Map {
class MapObject;
}  // namespace Map

namespace TWSignal {
class SignalReceiver;
class SignalSender;
class SignalSlotListener;
}  // namespace TWSignal

namespace TWMap {

// Collects the signal senders, receivers and requested connections of a
// level while its objects are built (in any order), and wires them all at
// once when every object exists.
//
// A sender asks for its connections through its map object's "receiver"
// property: a list of links, each naming a receiving object by id and, in the
// link's data, the input (slot) of that object. Slot names are matched
// without regard to case: both the link data and the registered names are
// lower-cased. A link with empty data reaches the receiver registered under
// the empty name, an object's own input.
class SignalParser {
public:
    // Ordered by id, then by name.
    struct ReceiverKey {
        ReceiverKey();
        // name is lower-cased.
        ReceiverKey(std::uint32_t objectId, const std::string& name);
        bool operator<(const ReceiverKey& other) const;

        std::uint32_t objectId;
        std::string name;
    };

    struct SignalConnection {
        SignalConnection(std::uint32_t senderId, const ReceiverKey& receiver);

        std::uint32_t senderId;
        ReceiverKey receiver;
    };

    SignalParser();

    // Registers the sender under the map object's id (an id that has a sender
    // keeps the first), then queues a connection for every entry of the map
    // object's "receiver" list that links an object.
    void addSender(const Map::MapObject& mapObject, const std::shared_ptr<TWSignal::SignalSender>& sender);
    // Registers the receiver under (id, lower-cased name); a key that is
    // taken keeps the first receiver.
    void addReceiver(std::uint32_t objectId, const std::shared_ptr<TWSignal::SignalReceiver>& receiver,
                     const std::string& name);
    // Every named slot of the listener, each under (id, its lower-cased name).
    void addReceivers(std::uint32_t objectId, const TWSignal::SignalSlotListener& listener);
    // The receiver under (id, lower-cased name), or empty.
    std::shared_ptr<TWSignal::SignalReceiver> findReceiver(std::uint32_t objectId, const std::string& name) const;
    // Connects every queued connection, in queue order, whose sender and
    // receiver are both registered; the others connect nothing.
    void wire();
    void clear();

    // How many connections are queued.
    std::uint32_t getConnectionCount() const;

private:
    Container::Map<std::uint32_t, std::shared_ptr<TWSignal::SignalSender>> senders;
    Container::Map<ReceiverKey, std::shared_ptr<TWSignal::SignalReceiver>> receivers;
    Container::List<SignalConnection> connections;
};

}  // namespace TWMap
}  // namespace Project
