#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalSender.h"
#include "signal/trigger/AbstractReceiveTrigger.h"
#include "support/LevelObjectTestSupport.h"
#include "support/SignalTestSenders.h"

using namespace Project;
using SignalTest::Lever;

namespace {

class CountingTrigger : public TWObject::AbstractReceiveTrigger {
public:
    void fire() override { ++fired; }
    int fired = 0;
};

// Fires on each rising edge seen in the logic phase: at once when the input
// is on at the first step, once while it stays on.
TEST(AbstractReceiveTrigger, FiresOncePerRisingEdge) {
    LevelObjectTest::SteppedWorld world;
    auto trigger = std::make_shared<CountingTrigger>();
    auto lever = std::make_shared<Lever>();
    TWSignal::connectSignal(lever, trigger);
    world.add(trigger);
    std::string fires;
    for (char input : std::string("1110101100")) {
        lever->on = input == '1';
        const int before = trigger->fired;
        world.step();
        fires += trigger->fired > before ? '1' : '0';
    }
    EXPECT_EQ("1000101000", fires);
}

}  // namespace
