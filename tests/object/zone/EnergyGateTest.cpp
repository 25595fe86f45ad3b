// Energy gates in levels read with the game's settings and map profile: the
// gate stops props while on and lets them through while off.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/timing/Time.h"
#include "geometry/physics/PhysicsBody.h"
#include "object/zone/EnergyGate.h"
#include "object/zone/EnergyGateFactory.h"
#include "object/zone/EnergyGateRenderable.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::ScriptedSender;
using LevelTest::TestBox;

namespace {

class EnergyGateLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level.useGameData(false));
        level.set("physics.gravityAccel", -640.0);
        level.setFactory("EnergyGate", &TWObject::createEnergyGate);
        level.setFactory("Holdable", LevelTest::makes<TestBox>(TestBox::Setup()));
        level.setFactory("SignalComponent", LevelTest::makes<ScriptedSender>());
    }

    // A gate across the room at y 200 and a box dropped onto it; with
    // wired, a sender (initially off) drives the gate.
    void load(bool wired) {
        std::string text = "mapSize: (1024,768)\n";
        if (wired) text += "type: {TestSender}\nobj: 9 < numProps: 1 >\n\t{receiver} 1\n\t{receiver} 1 {}\n";
        text += "type: {EnergyGate}\n"
                "obj: 1 < shape: < point: (200,200) point: (600,200) shape: {line} > >\n"
                "type: {TestBox}\n"
                "obj: 2 < origin: (400,260) >\n";
        level.load(text);
        gate = level.object<TWObject::EnergyGate>(1);
        box = level.object<TestBox>(2);
        sender = level.object<ScriptedSender>(9);
    }

    HeadlessLevel level;
    std::shared_ptr<TWObject::EnergyGate> gate;
    std::shared_ptr<TestBox> box;
    std::shared_ptr<ScriptedSender> sender;
};

TEST_F(EnergyGateLevel, AGateWithNoSignalIsOnAndHoldsAProp) {
    load(false);
    ASSERT_TRUE(gate && box);
    level.step(60);
    EXPECT_TRUE(gate->isOn());
    // Resting on the line: half the box and both shapes' skins above it.
    EXPECT_NEAR(216.0, box->body->getPosition().y(), 2.0);
}

TEST_F(EnergyGateLevel, AGateSwitchedOffLetsThePropFallThroughAndLooksDim) {
    load(true);
    ASSERT_TRUE(gate && box && sender);
    level.step(60);
    EXPECT_FALSE(gate->isOn());
    EXPECT_LT(box->body->getPosition().y(), 150.0);
    gate->getRenderable()->updateLook();
    const OpenGL::ColorPack& colors = gate->getRenderable()->getRenderState().getColorPack();
    EXPECT_FLOAT_EQ(level.settings->get("enGate.offAlpha").getFloat(), colors.getMainColor().getAlpha());
    const double scroll = gate->getRenderable()->getScroll();
    level.step(10);
    EXPECT_EQ(scroll, gate->getRenderable()->getScroll());
    // Switched on, it scrolls and pulses.
    sender->on = true;
    level.step(10);
    EXPECT_TRUE(gate->isOn());
    EXPECT_GT(gate->getRenderable()->getScroll(), scroll);
}

TEST_F(EnergyGateLevel, APulsePeriodOfZeroHoldsThePulseStill) {
    level.set("enGate.pulsatePeriodSecs", 0.0);
    load(false);
    ASSERT_TRUE(gate);
    level.step(5);
    gate->getRenderable()->updateLook();
    const double factor = gate->getRenderable()->getPulsateFactor();
    const float alpha = gate->getRenderable()->getRenderState().getColorPack().getMainColor().getAlpha();
    EXPECT_TRUE(std::isfinite(factor));
    EXPECT_EQ(1.0, factor);
    EXPECT_TRUE(std::isfinite(alpha));
}

// The pulse and alpha are worked out only when a gate is drawn: a gate that
// went on and off while nobody saw it draws exactly what a gate watched all
// along draws, and what the look's rule gives for the last effect update
// (the scroll run up over every frame it was on, the pulse at the world time
// of that frame).
TEST_F(EnergyGateLevel, AGateSeenAgainDrawsWhatOneWatchedAllAlongDraws) {
    level.set("enGate.offAlpha", 0.3);
    level.set("enGate.offPulsateFactor", 0.55);
    level.set("enGate.pulsatePeriodSecs", 0.7);
    level.set("enGate.pulsateWidthMagnitude", 0.15);
    level.set("enGate.pulsateAlphaMagnitude", 0.2);
    level.set("enGate.scrollRate", 37.0);
    level.load("mapSize: (1024,768)\n"
               "type: {TestSender}\nobj: 9 < numProps: 1 >\n\t{receiver} 1\n\t{receiver} 1 {}\n"
               "type: {TestSender}\nobj: 8 < numProps: 1 >\n\t{receiver} 1\n\t{receiver} 3 {}\n"
               "type: {EnergyGate}\n"
               "obj: 1 < shape: < point: (200,200) point: (600,200) shape: {line} > >\n"
               "obj: 3 < shape: < point: (200,400) point: (600,400) shape: {line} > >\n");
    std::shared_ptr<TWObject::EnergyGate> watched = level.object<TWObject::EnergyGate>(1);
    std::shared_ptr<TWObject::EnergyGate> unseen = level.object<TWObject::EnergyGate>(3);
    std::shared_ptr<ScriptedSender> watchedSender = level.object<ScriptedSender>(9);
    std::shared_ptr<ScriptedSender> unseenSender = level.object<ScriptedSender>(8);
    ASSERT_TRUE(watched && unseen && watchedSender && unseenSender);

    const double rate = level.settings->get("enGate.scrollRate").getDouble();
    const double frameSeconds = Timing::Time(17).getSeconds();
    double scroll = 0.0;
    double lastOnTime = 0.0;
    // Off and on runs of frames; the check comes after each on run and each
    // off run, so that the gate is seen again both on and off.
    const struct {
        bool on;
        int frames;
    } runs[] = {{false, 9}, {true, 13}, {false, 5}, {true, 1}, {false, 1}, {true, 22}, {false, 30}, {true, 4}};
    for (const auto& run : runs) {
        watchedSender->on = run.on;
        unseenSender->on = run.on;
        for (int frame = 0; frame < run.frames; ++frame) {
            level.step();
            watched->getRenderable()->updateLook();
            ASSERT_EQ(watched->isOn(), unseen->isOn());
            if (unseen->isOn()) {
                scroll += frameSeconds * rate;
                lastOnTime = level.world->getTime().getSeconds();
            }
        }
        unseen->getRenderable()->updateLook();
        const TWObject::EnergyGateRenderable& seen = *unseen->getRenderable();
        const TWObject::EnergyGateRenderable& all = *watched->getRenderable();
        EXPECT_EQ(run.on, unseen->isOn());
        EXPECT_EQ(all.getScroll(), seen.getScroll());
        EXPECT_EQ(scroll, seen.getScroll());
        EXPECT_EQ(all.getPulsateFactor(), seen.getPulsateFactor());
        double pulse = 0.55;
        float alpha = 0.3f;
        if (run.on) {
            const double s = std::sin(2.0 * 3.14159265358979323846 * lastOnTime / 0.7);
            pulse = 1.0 - 0.15 * s;
            alpha = 1.0f - 0.2f * (static_cast<float>(s) + 1.0f);
        }
        EXPECT_EQ(pulse, seen.getPulsateFactor());
        for (int i = 0; i < OpenGL::ColorPack::colorCount; ++i) {
            const OpenGL::Color& drawn = seen.getRenderState().getColorPack().getColor(i);
            EXPECT_EQ(all.getRenderState().getColorPack().getColor(i).getAlpha(), drawn.getAlpha());
            EXPECT_EQ(alpha, drawn.getAlpha());
        }
    }
}

}  // namespace
