#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/setting/SettingHandle.h"
#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalPass.h"
#include "signal/logic/ReceiverSwitch.h"
#include "signal/logic/SenderSwitch.h"
#include "signal/logic/SignalANDGate.h"
#include "signal/logic/SignalBit.h"
#include "signal/logic/SignalComponentFactory.h"
#include "signal/logic/SignalDelay.h"
#include "signal/logic/SignalNOTGate.h"
#include "signal/logic/SignalORGate.h"
#include "signal/logic/SignalOscillator.h"
#include "signal/logic/SignalTimer.h"
#include "signal/logic/SignalTriggerDelay.h"
#include "signal/logic/SignalXORGate.h"
#include "support/HeadlessLevel.h"
#include "support/LevelObjectTestSupport.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using Lever = LevelTest::ScriptedSender;
using namespace Project::TWSignal;

namespace {

// A lever that counts how often it is asked.
class CountingLever : public Lever {
public:
    bool isSignalOn() const override {
        ++asked;
        return on;
    }
    mutable int asked = 0;
};

// A lever that reports its changes, so that what is computed from it may be
// kept, and counts how often it is asked.
class ReportingLever : public SignalSender {
public:
    ReportingLever() { setReportsChanges(true); }
    bool isSignalOn() const override {
        ++asked;
        return on;
    }
    void set(bool value) {
        on = value;
        signalChanged();
    }
    bool on = false;
    mutable int asked = 0;
};

void connect(const std::shared_ptr<SignalSender>& from, const std::shared_ptr<SignalReceiver>& to) {
    ASSERT_TRUE(connectSignal(from, to));
}

// A component parsed from a map object of its type with these properties.
template <typename T>
std::shared_ptr<T> parsed(const std::string& typeName,
                          std::initializer_list<std::pair<const char*, const char*>> properties) {
    std::shared_ptr<SignalComponent> made = createSignalComponent(typeName);
    std::shared_ptr<Map::MapObject> object = LevelObjectTest::mapObject(typeName, properties);
    if (!made || !object) return nullptr;
    LevelObjectTest::parse(made, *object);
    return std::dynamic_pointer_cast<T>(made);
}

// The component's output after each of the steps, '1' on.
std::string run(HeadlessLevel& level, const SignalSender& output, int steps) {
    std::string trace;
    for (int i = 0; i < steps; ++i) {
        level.step();
        trace += output.isSignalOn() ? '1' : '0';
    }
    return trace;
}

TEST(SignalGates, WithoutInputsAndWithThree) {
    EXPECT_TRUE(SignalANDGate().isSignalOn());
    EXPECT_FALSE(SignalORGate().isSignalOn());
    EXPECT_FALSE(SignalXORGate().isSignalOn());
    EXPECT_TRUE(SignalNOTGate().isSignalOn());
    EXPECT_FALSE(createSignalComponent("AndGate"));

    // Inputs on, on, off in every order: the XOR is on unless all agree.
    auto gate = std::make_shared<SignalXORGate>();
    std::vector<std::shared_ptr<Lever>> inputs;
    for (int i = 0; i < 3; ++i) {
        inputs.push_back(std::make_shared<Lever>());
        connect(inputs.back(), gate);
    }
    for (int mask = 0; mask < 8; ++mask) {
        for (int i = 0; i < 3; ++i) inputs[i]->on = (mask >> i) & 1;
        EXPECT_EQ(mask != 0 && mask != 7, gate->isSignalOn()) << mask;
    }
}

// Gates that share inputs layer on layer: each gate is asked for its answer
// once per query, so a query costs one evaluation per gate, not one per path.
TEST(SignalGates, ADiamondIsEvaluatedOncePerGatePerQuery) {
    auto source = std::make_shared<CountingLever>();
    source->on = true;
    std::vector<std::shared_ptr<SignalComponent>> layer = {std::make_shared<SignalANDGate>(),
                                                           std::make_shared<SignalORGate>()};
    for (const auto& gate : layer) connect(source, gate);
    std::vector<std::shared_ptr<SignalComponent>> gates(layer);
    for (int depth = 1; depth < 40; ++depth) {
        std::vector<std::shared_ptr<SignalComponent>> next = {std::make_shared<SignalANDGate>(),
                                                              std::make_shared<SignalORGate>()};
        for (const auto& gate : next) {
            for (const auto& input : layer) connect(input, gate);
        }
        layer = next;
        gates.insert(gates.end(), next.begin(), next.end());
    }
    EXPECT_TRUE(layer[0]->isSignalOn());
    EXPECT_EQ(2, source->asked);
    // A new query asks again and sees the change.
    source->on = false;
    EXPECT_FALSE(layer[0]->isSignalOn());
    EXPECT_GT(source->asked, 2);
    EXPECT_LE(source->asked, 4);
}

// Gates that feed each other have no defined value: a gate asked again while
// it is still computing answers off, so every query ends.
TEST(SignalGates, LoopsAnswerOffAndDeepChainsEnd) {
    auto first = std::make_shared<SignalNOTGate>();
    auto second = std::make_shared<SignalNOTGate>();
    connect(first, second);
    connect(second, first);
    EXPECT_FALSE(first->isSignalOn());
    EXPECT_FALSE(second->isSignalOn());

    // An OR loop with a lever on it follows the lever.
    auto orA = std::make_shared<SignalORGate>();
    auto orB = std::make_shared<SignalORGate>();
    auto lever = std::make_shared<Lever>();
    connect(orA, orB);
    connect(orB, orA);
    connect(lever, orA);
    EXPECT_FALSE(orB->isSignalOn());
    lever->on = true;
    EXPECT_TRUE(orB->isSignalOn());

    // A chain too long to follow on the stack answers off; a long one that
    // fits answers.
    auto buildChain = [&lever](int length, std::vector<std::shared_ptr<SignalORGate>>& chain) {
        std::shared_ptr<SignalSender> previous = lever;
        for (int i = 0; i < length; ++i) {
            chain.push_back(std::make_shared<SignalORGate>());
            EXPECT_TRUE(connectSignal(previous, chain.back()));
            previous = chain.back();
        }
    };
    std::vector<std::shared_ptr<SignalORGate>> fits;
    buildChain(300, fits);
    EXPECT_TRUE(fits.back()->isSignalOn());
    std::vector<std::shared_ptr<SignalORGate>> tooLong;
    buildChain(static_cast<int>(SignalPass::maxDepth) + 10, tooLong);
    EXPECT_FALSE(tooLong.back()->isSignalOn());
}

TEST(SignalNOTGate, PathQuestionsRoundALoopEnd) {
    auto first = std::make_shared<SignalNOTGate>();
    auto second = std::make_shared<SignalNOTGate>();
    connect(first, second);
    connect(second, first);
    TWMap::ParseContext context;
    first->resolveLinks(context);
    second->resolveLinks(context);
    EXPECT_FALSE(first->hasPathState());
    EXPECT_FALSE(first->isPathDotOn(0, 4));

    // Without a controller the dots follow the gate.
    auto lone = std::make_shared<SignalNOTGate>();
    lone->resolveLinks(context);
    EXPECT_FALSE(lone->hasPathState());
    EXPECT_TRUE(lone->isPathDotOn(2, 4));
}

TEST(SignalDelay, StepsAreLimitedAndSetAtStartFillsTheLine) {
    struct Case {
        const char* steps;
        std::uint32_t delay;
    } cases[] = {{"0", 0}, {"3", 3}, {"255", 255}, {"400", 255}, {"-1", 255}};
    for (const Case& c : cases) {
        std::shared_ptr<SignalDelay> delay = parsed<SignalDelay>("SignalDelay", {{"DelaySteps", c.steps}});
        ASSERT_TRUE(delay);
        EXPECT_EQ(c.delay, delay->getDelay()) << c.steps;
    }

    // With no delay the input passes within the same update.
    HeadlessLevel level;
    auto lever = std::make_shared<Lever>();
    std::shared_ptr<SignalDelay> direct = parsed<SignalDelay>("SignalDelay", {{"DelaySteps", "0"}});
    connect(lever, direct);
    level.world->addObject(direct, true);
    lever->on = true;
    EXPECT_EQ("11", run(level, *direct, 2));
    lever->on = false;
    EXPECT_EQ("0", run(level, *direct, 1));

    // A full line stays on for 255 updates, input or not.
    std::shared_ptr<SignalDelay> full =
        parsed<SignalDelay>("SignalDelay", {{"DelaySteps", "2"}, {"SetAtStart", "1"}});
    level.world->addObject(full, true);
    EXPECT_EQ(std::string(255, '1') + "000", run(level, *full, 258));
}

TEST(SignalOscillator, PausesWithoutInputAndCountsBelowOneAsOne) {
    HeadlessLevel level;
    std::shared_ptr<SignalOscillator> free =
        parsed<SignalOscillator>("SignalOscillator", {{"OnSteps", "0"}, {"OffSteps", "-5"}});
    level.world->addObject(free, true);
    EXPECT_EQ("101010", run(level, *free, 6));

    std::shared_ptr<SignalOscillator> gated =
        parsed<SignalOscillator>("SignalOscillator", {{"OnSteps", "2"}, {"OffSteps", "3"}});
    auto lever = std::make_shared<Lever>();
    connect(lever, gated);
    level.world->addObject(gated, true);
    lever->on = true;
    EXPECT_EQ("11000", run(level, *gated, 5));
    EXPECT_EQ("1", run(level, *gated, 1));
    // Paused in its on phase, it resumes with the step it had left.
    lever->on = false;
    EXPECT_EQ("111", run(level, *gated, 3));
    lever->on = true;
    EXPECT_EQ("1000", run(level, *gated, 4));

    gated->setProperty("ONSTEPS", Setting::SettingHandle(Setting::SettingValue(std::string("1"))));
    gated->reset();
    EXPECT_EQ("1000100", run(level, *gated, 7));
}

TEST(SignalTimer, ZeroDurationNeverRunsAndThePathShowsTimeLeft) {
    HeadlessLevel level;
    auto lever = std::make_shared<Lever>();
    std::shared_ptr<SignalTimer> idle = parsed<SignalTimer>("SignalTimer", {{"Duration", "m0"}});
    std::shared_ptr<SignalTimer> timer = parsed<SignalTimer>("SignalTimer", {{"Duration", "m200"}});
    for (const auto& t : {idle, timer}) {
        connect(lever, t);
        level.world->addObject(t, true);
    }
    lever->on = true;
    level.step();  // the edge at 0 ms; the clock now reads 17 ms
    EXPECT_FALSE(idle->isSignalOn());
    EXPECT_TRUE(timer->isSignalOn());
    // 183 of 200 ms left: the dots from 10 × (1 - 0.915) = 0.85 on are lit.
    EXPECT_FALSE(timer->isPathDotOn(0, 10));
    EXPECT_TRUE(timer->isPathDotOn(1, 10));
    EXPECT_TRUE(timer->isPathDotOn(9, 10));
    level.step(4);  // 115 ms left: from 4.25 on
    EXPECT_FALSE(timer->isPathDotOn(4, 10));
    EXPECT_TRUE(timer->isPathDotOn(5, 10));
    level.step(5);  // 30 ms left: from 8.5 on
    EXPECT_TRUE(timer->isPathDotOn(9, 10));
    EXPECT_FALSE(timer->isPathDotOn(8, 10));
    level.step();  // 13 ms left: less than a dot's share, none lit
    EXPECT_TRUE(timer->isSignalOn());
    EXPECT_FALSE(timer->isPathDotOn(9, 10));
    level.step();
    EXPECT_FALSE(timer->isSignalOn());
    EXPECT_FALSE(timer->isPathDotOn(9, 10));
}

TEST(SignalTriggerDelay, ZeroDelayDrawsNoDotAndTheQueueIsBounded) {
    HeadlessLevel level;
    auto lever = std::make_shared<Lever>();
    std::shared_ptr<SignalTriggerDelay> instant = parsed<SignalTriggerDelay>("SignalTriggerDelay", {{"Delay", "m0"}});
    connect(lever, instant);
    level.world->addObject(instant, true);
    std::string pulses;
    std::string dots;
    for (const char input : std::string("1010110")) {
        lever->on = input == '1';
        level.step();
        pulses += instant->isSignalOn() ? '1' : '0';
        for (std::uint32_t i = 0; i < 4; ++i) dots += instant->isPathDotOn(i, 4) ? '1' : '0';
    }
    // Edges at 0, 2 and 4 pulse at once; the one after a pulse never does.
    EXPECT_EQ("1010100", pulses);
    EXPECT_EQ(std::string(28, '0'), dots);

    // A fast input into a long delay keeps at most the bound waiting.
    std::shared_ptr<SignalTriggerDelay> slow = parsed<SignalTriggerDelay>("SignalTriggerDelay", {{"Delay", "s3600"}});
    auto fast = parsed<SignalOscillator>("SignalOscillator", {{"OnSteps", "1"}, {"OffSteps", "1"}});
    connect(fast, slow);
    level.world->addObject(fast, true);
    level.world->addObject(slow, true);
    level.step(2 * SignalTriggerDelay::maxPending + 10);
    EXPECT_EQ(SignalTriggerDelay::maxPending, slow->getPendingCount());
    EXPECT_FALSE(slow->isSignalOn());
}

TEST(SignalSwitchers, EmptyTablesAreOffAndTheIndexWrapsBothWays) {
    auto receiver = std::make_shared<ReceiverSwitch>();
    auto sender = std::make_shared<SenderSwitch>();
    auto listener = std::make_shared<SignalReceiver>();
    connect(receiver, listener);
    connect(sender, listener);
    receiver->setProperty("switchINDEX", Setting::SettingHandle(Setting::SettingValue(5)));
    EXPECT_EQ(5, receiver->getSwitchIndex());
    EXPECT_TRUE(receiver->isSignalOn());  // no input: on, but routed nowhere
    EXPECT_FALSE(listener->isSignalOn());
    EXPECT_FALSE(sender->isSignalOn());

    // The index itself never wraps, only its use; at the ends of the int
    // range it steps round.
    sender->setProperty("SwitchIndex", Setting::SettingHandle(Setting::SettingValue(2147483647)));
    sender->onSlotSignal("next");
    EXPECT_EQ(-2147483647 - 1, sender->getSwitchIndex());
    sender->onSlotSignal("previous");
    sender->onSlotSignal("other");
    EXPECT_EQ(2147483647, sender->getSwitchIndex());
    sender->reset();
    EXPECT_EQ(0, sender->getSwitchIndex());
}

// A receiver keeps its answer while nothing it read reports a change: asked
// again it asks no sender. Every reported change, however far up and through
// whatever gates, is seen at the next question, as are new and lost
// connections; what reads a sender that reports nothing is asked every time.
TEST(SignalKeeping, KeptAnswersFollowEveryChange) {
    // out = XOR(AND(a, NOT b), c), read by a plain receiver.
    auto a = std::make_shared<ReportingLever>();
    auto b = std::make_shared<ReportingLever>();
    auto c = std::make_shared<ReportingLever>();
    auto notB = std::make_shared<SignalNOTGate>();
    auto both = std::make_shared<SignalANDGate>();
    auto either = std::make_shared<SignalXORGate>();
    auto out = std::make_shared<SignalReceiver>();
    connect(b, notB);
    connect(a, both);
    connect(notB, both);
    connect(both, either);
    connect(c, either);
    connect(either, out);
    for (int mask = 0; mask < 24; ++mask) {
        // Each lever in turn, some settings repeated.
        const bool va = (mask * 5 >> 1) & 1, vb = (mask * 3 >> 2) & 1, vc = (mask * 7 >> 3) & 1;
        a->set(va);
        b->set(vb);
        c->set(vc);
        EXPECT_EQ((va && !vb) != vc, out->isSignalOn()) << mask;
        const int asked = a->asked + b->asked + c->asked;
        EXPECT_EQ((va && !vb) != vc, out->isSignalOn()) << mask;
        EXPECT_EQ(asked, a->asked + b->asked + c->asked) << "kept answer asked again " << mask;
    }

    // A sender connected later, and one that goes away.
    a->set(false);
    c->set(false);
    EXPECT_FALSE(out->isSignalOn());
    auto late = std::make_shared<ReportingLever>();
    late->on = true;
    connect(late, out);
    EXPECT_TRUE(out->isSignalOn());
    late.reset();
    EXPECT_FALSE(out->isSignalOn());

    // A lever that reports nothing, behind a gate: asked at every question.
    auto silent = std::make_shared<CountingLever>();
    connect(silent, either);
    silent->on = true;
    EXPECT_TRUE(out->isSignalOn());
    silent->on = false;
    EXPECT_FALSE(out->isSignalOn());
    const int asked = silent->asked;
    EXPECT_FALSE(out->isSignalOn());
    EXPECT_EQ(asked + 1, silent->asked);
}

// A loop is never kept: each question walks it again and answers off, also
// after a change elsewhere. A stateful component reports its changes to
// what reads it, step by step.
TEST(SignalKeeping, LoopsAreAskedAgainAndStatefulComponentsReport) {
    auto first = std::make_shared<SignalORGate>();
    auto second = std::make_shared<SignalORGate>();
    auto lever = std::make_shared<ReportingLever>();
    connect(first, second);
    connect(second, first);
    connect(lever, first);
    auto reader = std::make_shared<SignalReceiver>();
    connect(second, reader);
    for (bool on : {false, true, false}) {
        lever->set(on);
        EXPECT_EQ(on, reader->isSignalOn());
        const int asked = lever->asked;
        EXPECT_EQ(on, reader->isSignalOn());
        // Off, the question ran round the loop: nothing was kept.
        if (!on) {
            EXPECT_EQ(asked + 1, lever->asked);
        }
    }

    // A bit flipped by its slot and a delay, each read through a gate.
    HeadlessLevel level;
    auto bit = std::make_shared<SignalBit>();
    auto pulse = std::make_shared<ReportingLever>();
    connect(pulse, bit->getSlotReceiver("flip"));
    std::shared_ptr<SignalDelay> delay = parsed<SignalDelay>("SignalDelay", {{"DelaySteps", "2"}});
    connect(lever, delay);
    auto notBit = std::make_shared<SignalNOTGate>();
    auto orDelay = std::make_shared<SignalORGate>();
    connect(bit, notBit);
    connect(delay, orDelay);
    auto bitReader = std::make_shared<SignalReceiver>();
    auto delayReader = std::make_shared<SignalReceiver>();
    connect(notBit, bitReader);
    connect(orDelay, delayReader);
    level.world->addObject(bit, true);
    level.world->addObject(delay, true);
    const char* pulses = "0100110001";
    const char* levers = "1100011100";
    for (int step = 0; pulses[step]; ++step) {
        pulse->set(pulses[step] == '1');
        lever->set(levers[step] == '1');
        level.step();
        EXPECT_EQ(!bit->isSignalOn(), bitReader->isSignalOn()) << step;
        EXPECT_EQ(delay->isSignalOn(), delayReader->isSignalOn()) << step;
    }
}

}  // namespace
