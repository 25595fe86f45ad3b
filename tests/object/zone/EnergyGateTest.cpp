// Energy gates in levels read with the game's settings and map profile: the
// gate stops props while on and lets them through while off.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/math/ColorPack.h"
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
    const double factor = gate->getRenderable()->getPulsateFactor();
    const float alpha = gate->getRenderable()->getRenderState().getColorPack().getMainColor().getAlpha();
    EXPECT_TRUE(std::isfinite(factor));
    EXPECT_EQ(1.0, factor);
    EXPECT_TRUE(std::isfinite(alpha));
}

}  // namespace
