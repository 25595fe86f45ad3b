#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalSender.h"
#include "object/AbstractReceiveTrigger.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::ScriptedSender;

namespace {

class CountingTrigger : public TWObject::AbstractReceiveTrigger {
public:
    void fire() override { ++fired; }
    int fired = 0;
};

// Fires on each rising edge seen in the logic phase: at once when the input
// is on at the first step, once while it stays on.
TEST(AbstractReceiveTrigger, FiresOncePerRisingEdge) {
    HeadlessLevel level;
    auto trigger = std::make_shared<CountingTrigger>();
    auto lever = std::make_shared<ScriptedSender>();
    TWSignal::connectSignal(lever, trigger);
    level.world->addObject(trigger, true);
    std::string fires;
    for (char input : std::string("1110101100")) {
        lever->on = input == '1';
        const int before = trigger->fired;
        level.step();
        fires += trigger->fired > before ? '1' : '0';
    }
    EXPECT_EQ("1000101000", fires);
}

}  // namespace
