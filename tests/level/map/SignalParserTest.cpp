/*
 * Tests signal connections between senders and receivers, and the SignalParser that wires a
 * level's senders to its receivers from map data. A lever map object carries a receiver list of
 * object links, each a target id and a slot name, and addSender queues one connection for each
 * link that is not null. addReceiver and addReceivers register receivers under an id and a slot
 * name, and wire then connects the queued pairs. Slot names match without regard to case, the
 * first registration for a key wins, and clear empties both the queue and the registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/property/PropertyList.h"
#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalReceiver.h"
#include "foundation/signal/SignalSender.h"
#include "foundation/signal/SignalSlotListener.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/ObjectType.h"
#include "level/map/SignalParser.h"
#include "level/property/MapObjectLinkProperty.h"

using namespace Project;
using Map::MapObject;
using TWMap::SignalParser;
using TWSignal::SignalReceiver;
using TWSignal::SignalSender;

namespace {

// A level object with named inputs.
class Door : public TWSignal::SignalSlotListener {
public:
    // Registers two slots so that addReceivers can offer one receiver for each slot name.
    Door() {
        addSlot("Toggle");
        addSlot("open");
    }
};

std::shared_ptr<Map::MapProfile> makeProfile() {
    std::shared_ptr<Map::MapProfile> profile = std::make_shared<Map::MapProfile>();
    std::istringstream in(
        // A list's default ends its line.
        "type: {Lever} property: {receiver} < type: {list} typedata: {< type: {map_obj_link} >} > 0\n end "
        "type: {Lamp} end");
    profile->read(in, "");
    return profile;
}

// A lever map object whose "receiver" list links to each (id, data) given;
// id -1 is a link to nothing.
std::shared_ptr<MapObject> lever(const std::shared_ptr<Map::MapProfile>& profile, std::uint32_t id,
                                 std::initializer_list<std::pair<int, const char*>> links) {
    // The Lever type supplies the receiver list declared in makeProfile. The cast result below is
    // used unchecked, so the type must declare that list.
    std::shared_ptr<MapObject> object = std::make_shared<MapObject>(profile->findType("Lever"), id);
    std::shared_ptr<Property::PropertyList> list =
        std::dynamic_pointer_cast<Property::PropertyList>(object->findProperty("receiver"));
    for (const auto& link : links) {
        Property::MapObjectLinkProperty item("", "");
        item.setValue(Property::MapObjectLink(link.first, link.second));
        list->addItem(item);
    }
    return object;
}

}  // namespace

TEST(SignalConnection, RecordsEachPairOnceOnBothSides) {
    std::shared_ptr<SignalSender> sender = std::make_shared<SignalSender>();
    std::shared_ptr<SignalReceiver> receiver = std::make_shared<SignalReceiver>();
    EXPECT_TRUE(TWSignal::connectSignal(sender, receiver));
    // Connecting a pair that is already connected still returns true but adds no second record on
    // either side.
    EXPECT_TRUE(TWSignal::connectSignal(sender, receiver));
    EXPECT_EQ(1u, sender->getReceiverCount());
    EXPECT_EQ(1u, receiver->getSenderCount());
    EXPECT_TRUE(sender->isConnectedTo(*receiver));
    EXPECT_TRUE(receiver->isConnectedTo(*sender));

    std::weak_ptr<SignalReceiver> gone;
    {
        std::shared_ptr<SignalReceiver> shortLived = std::make_shared<SignalReceiver>();
        gone = shortLived;
        TWSignal::connectSignal(sender, shortLived);
        EXPECT_EQ(2u, sender->getReceiverCount());
    }
    // A destroyed receiver leaves its senders.
    EXPECT_EQ(1u, sender->getReceiverCount());
    // Connecting to an expired weak pointer fails and changes nothing.
    EXPECT_FALSE(TWSignal::connectSignal(sender, gone));
    EXPECT_EQ(1u, sender->getReceiverCount());

    // Destroying the sender likewise removes it from the receiver's side.
    sender.reset();
    EXPECT_FALSE(receiver->hasSenders());
}

TEST(SignalParser, ConnectsByObjectIdAndLowerCasedSlotName) {
    std::shared_ptr<Map::MapProfile> profile = makeProfile();
    SignalParser parser;
    std::shared_ptr<Door> door = std::make_shared<Door>();
    std::shared_ptr<SignalReceiver> lamp = std::make_shared<SignalReceiver>();
    std::shared_ptr<SignalReceiver> otherLamp = std::make_shared<SignalReceiver>();
    // Each of the door's slots is registered under id 2.
    parser.addReceivers(2, *door);
    parser.addReceiver(3, lamp, "");
    parser.addReceiver(3, otherLamp, "");  // the first under a key stays
    // otherLamp is also reachable under id 4 with the slot name Power, which the link power
    // matches despite the case difference.
    parser.addReceiver(4, otherLamp, "Power");

    std::shared_ptr<SignalSender> first = std::make_shared<SignalSender>();
    std::shared_ptr<SignalSender> second = std::make_shared<SignalSender>();
    std::shared_ptr<SignalSender> silent = std::make_shared<SignalSender>();
    parser.addSender(*lever(profile, 1, {{2, "toggle"}, {2, "OPEN"}, {3, ""}, {4, "power"}}), first);
    parser.addSender(*lever(profile, 5, {{2, "Close"}, {9, ""}, {-1, "toggle"}, {4, ""}}), second);
    // A map object without a "receiver" list registers its sender only.
    parser.addSender(MapObject(profile->findType("Lamp"), 6), silent);
    // Seven is four links from the first lever plus three from the second. Links to unknown slots
    // or ids are still counted, because they are only resolved in wire.
    EXPECT_EQ(7u, parser.getConnectionCount());  // the null link queues nothing

    EXPECT_EQ(door->getSlotReceiver("Toggle"), parser.findReceiver(2, "TOGGLE"));
    EXPECT_EQ(lamp, parser.findReceiver(3, ""));
    // A receiver registered under an empty name answers only the empty name.
    EXPECT_FALSE(parser.findReceiver(3, "toggle"));
    // Id 5 is only ever registered as a sender, never as a receiver.
    EXPECT_FALSE(parser.findReceiver(5, ""));

    parser.wire();
    EXPECT_TRUE(door->getSlotReceiver("Toggle")->isConnectedTo(*first));
    EXPECT_TRUE(door->getSlotReceiver("open")->isConnectedTo(*first));
    EXPECT_TRUE(lamp->isConnectedTo(*first));
    // otherLamp is connected through id 4 and power, because its later registration under id 3 was
    // ignored.
    EXPECT_TRUE(otherLamp->isConnectedTo(*first));
    // Unknown slot names, unknown ids, null links and names registered
    // elsewhere connect nothing.
    EXPECT_EQ(4u, first->getReceiverCount());
    EXPECT_EQ(0u, second->getReceiverCount());
    EXPECT_EQ(0u, silent->getReceiverCount());
}

TEST(SignalParser, TheFirstSenderOfAnIdSendsItsConnections) {
    std::shared_ptr<Map::MapProfile> profile = makeProfile();
    SignalParser parser;
    std::shared_ptr<SignalReceiver> lamp = std::make_shared<SignalReceiver>();
    parser.addReceiver(3, lamp, "");
    std::shared_ptr<SignalSender> first = std::make_shared<SignalSender>();
    std::shared_ptr<SignalSender> second = std::make_shared<SignalSender>();
    parser.addSender(MapObject(profile->findType("Lamp"), 1), first);
    // Id 1 already has a sender, so this lever's links are not used when wiring.
    parser.addSender(*lever(profile, 1, {{3, ""}}), second);
    parser.wire();
    EXPECT_TRUE(lamp->isConnectedTo(*first));
    EXPECT_FALSE(lamp->isConnectedTo(*second));

    parser.clear();
    EXPECT_EQ(0u, parser.getConnectionCount());
    EXPECT_FALSE(parser.findReceiver(3, ""));
}
