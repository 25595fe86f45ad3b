#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalReceiver.h"
#include "foundation/signal/SignalSender.h"
#include "foundation/signal/SignalSlotListener.h"

using namespace Project;
using TWSignal::SignalReceiver;
using TWSignal::SignalSender;

namespace {

class Lever : public SignalSender {
public:
    bool isSignalOn() const override { return on; }
    bool on = false;
};

// Records the slot names its rising edges report.
class Door : public TWSignal::SignalSlotListener {
public:
    Door() {
        addSlot("Open");
        addSlot("close");
    }
    void onSlotSignal(const std::string& slotName) override { fired.push_back(slotName); }
    std::vector<std::string> fired;
};

TEST(SignalReceiver, IsOnWhileAnyConnectedSenderIsOn) {
    auto receiver = std::make_shared<SignalReceiver>();
    EXPECT_FALSE(receiver->isSignalOn());
    auto first = std::make_shared<Lever>();
    auto second = std::make_shared<Lever>();
    TWSignal::connectSignal(first, receiver);
    TWSignal::connectSignal(second, receiver);
    EXPECT_FALSE(receiver->isSignalOn());
    for (Lever* lever : {first.get(), second.get()}) {
        lever->on = true;
        EXPECT_TRUE(receiver->isSignalOn());
        lever->on = false;
    }
    // A sender that goes away takes its signal with it.
    first->on = true;
    first.reset();
    EXPECT_FALSE(receiver->isSignalOn());
    second.reset();
    EXPECT_FALSE(receiver->hasSenders());
}

// Each slot reports its rising edges once per sample, under the name as
// stored: on at the first sample fires; held on fires once; on, off, on
// fires twice.
TEST(SignalSlotListener, SamplesReportRisingEdges) {
    Door door;
    auto opener = std::make_shared<Lever>();
    auto closer = std::make_shared<Lever>();
    TWSignal::connectSignal(opener, door.getSlotReceiver("Open"));
    TWSignal::connectSignal(closer, door.getSlotReceiver("close"));

    const char* openTrace = "1111000101";
    const char* closeTrace = "0010011000";
    std::string openFires;
    std::string closeFires;
    for (int step = 0; openTrace[step]; ++step) {
        opener->on = openTrace[step] == '1';
        closer->on = closeTrace[step] == '1';
        door.fired.clear();
        door.updateSlots();
        openFires += std::count(door.fired.begin(), door.fired.end(), "Open") ? '1' : '0';
        closeFires += std::count(door.fired.begin(), door.fired.end(), "close") ? '1' : '0';
    }
    EXPECT_EQ("1000000101", openFires);
    EXPECT_EQ("0010010000", closeFires);

    // The live state, not the last sample.
    opener->on = false;
    EXPECT_FALSE(door.isSlotOn("Open"));
    opener->on = true;
    EXPECT_TRUE(door.isSlotOn("Open"));
    EXPECT_FALSE(door.isSlotOn("open"));
    EXPECT_FALSE(door.addSlot("close"));
    EXPECT_EQ(closer->getReceiverCount(), 1u);
}

// A listener samples nothing while none of its slots is wired, yet a slot
// wired later, unwired (its sender gone) and wired again reports its edges
// as if every step had been sampled.
TEST(SignalSlotListener, SlotsWiredLaterOrAgainAreSampled) {
    Door door;
    door.updateSlots();
    EXPECT_TRUE(door.fired.empty());
    auto opener = std::make_shared<Lever>();
    opener->on = true;
    TWSignal::connectSignal(opener, door.getSlotReceiver("Open"));
    door.updateSlots();
    door.updateSlots();
    EXPECT_EQ(std::vector<std::string>{"Open"}, door.fired);

    opener.reset();
    door.updateSlots();
    auto again = std::make_shared<Lever>();
    again->on = true;
    TWSignal::connectSignal(again, door.getSlotReceiver("Open"));
    door.updateSlots();
    EXPECT_EQ((std::vector<std::string>{"Open", "Open"}), door.fired);
}

}  // namespace
