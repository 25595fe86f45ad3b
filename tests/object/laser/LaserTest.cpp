// Lasers: the colour rules, the rotator, and beams traced through levels
// built from the game's own settings, shapes and map profile.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/signal/SignalConnection.h"
#include "foundation/timing/Time.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "level/map/ChildObjectType.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "object/fixture/FixtureFactory.h"
#include "object/laser/LaserDetector.h"
#include "object/laser/LaserEmitter.h"
#include "object/laser/LaserFilter.h"
#include "object/laser/LaserRedirector.h"
#include "object/laser/LaserRenderable.h"
#include "object/laser/LaserTypes.h"
#include "object/laser/SmoothRotator.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"
#include "support/ObjectTypePair.h"

using namespace Project;
using namespace Project::TWObject;
using Math::Vector2;

namespace {

const double pi = 3.14159265358979323846;

TEST(LaserTypes, RulesForDetectorsFiltersAndRedirectors) {
    const struct {
        int a, b;
        bool accepts;
        int filtered;
        int combined;
    } cases[] = {
        // ray, other: detector accepts ray?, ray through filter of type b, a and b combined
        {LaserCyan, LaserCyan, true, LaserCyan, LaserCyan},
        {LaserCyan, LaserGreen, false, LaserGreen, LaserCyan},
        {LaserGreen, LaserBlue, false, LaserNone, LaserCyan},
        {LaserBlue, LaserBlue, true, LaserBlue, LaserBlue},
        {LaserWhite, LaserGreen, true, LaserGreen, LaserWhite},
        {LaserGreen, LaserWhite, true, LaserGreen, LaserWhite},
        {LaserGreen, LaserCyan, false, LaserGreen, LaserCyan},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.accepts, laserAccepts(c.a, c.b)) << c.a << " " << c.b;
        EXPECT_EQ(c.filtered, filterLaserType(c.a, c.b)) << c.a << " " << c.b;
        EXPECT_EQ(c.combined, combineLaserTypes(c.a, c.b)) << c.a << " " << c.b;
    }
    // Level files may hold any number: only 0 to 3 are beams.
    for (int type : {-1, 4, 7, 1000}) EXPECT_EQ(LaserNone, normalizeLaserType(type)) << type;
    for (int type : {0, 1, 2, 3}) EXPECT_EQ(type, normalizeLaserType(type));
}

TEST(SmoothRotator, SnapsNearItsTargetAndOtherwiseSpeedsUpTheShorterWay) {
    const Timing::Time step(100);
    {
        SmoothRotator rotator;
        EXPECT_EQ(Math::Angle(), rotator.step(Math::Angle(0.01), step));
        EXPECT_EQ(0.0, rotator.getAngularVelocity().radians());
    }
    {
        // 0.02 away it moves: pi rad/s^2 for a tenth of a second.
        SmoothRotator rotator;
        const Math::Angle next = rotator.step(Math::Angle(0.02), step);
        EXPECT_NEAR(-pi * 0.1, rotator.getAngularVelocity().radians(), 1e-12);
        EXPECT_EQ(Math::Angle(), next);  // the step passes the target: snapped
    }
    {
        // Exactly half a turn goes the positive way, never above pi rad/s,
        // and arrives at full speed.
        SmoothRotator rotator;
        rotator.setTargetAngle(Math::Angle(pi));
        Math::Angle angle;
        for (int i = 0; i < 3; ++i) angle = rotator.step(angle, Timing::Time(500));
        EXPECT_NEAR(pi, rotator.getAngularVelocity().radians(), 1e-12);
        EXPECT_NEAR(pi, angle.radians(), 1e-9);
    }
    {
        // A negative factor is held at 0: the rotator stands still.
        SmoothRotator rotator;
        rotator.getAccelFactorProperty()->setValue(-2.0);
        EXPECT_EQ(0.0, rotator.getAccelFactorProperty()->getValue());
        EXPECT_EQ(Math::Angle(1.0), rotator.step(Math::Angle(1.0), step));
    }
}

TEST(FixtureFactory, MakesTheLaserObjectsByExactNameAndFiltersByKind) {
    HeadlessLevel level;
    const struct {
        const char* name;
        const char* parent;
        const char* made;  // "" for nothing
    } cases[] = {
        {"LaserEmitter", "AnchorableFixture", "emitter"},
        {"LaserDetector", "AnchorableFixture", "detector"},
        {"LaserRedirector", "AnchorableFixture", "redirector"},
        {"LaserFilter", "AnchorableFixture", "filter"},
        {"LaserFilterWide", "LaserFilter", "filter"},
        // The first letter decides: another letter never reaches the kind test.
        {"WideFilter", "LaserFilter", ""},
        {"LaserEmitterBig", "LaserEmitter", ""},
    };
    for (const auto& c : cases) {
        ObjectTypePair types(c.name, c.parent);
        Map::MapObject mapObject(types.type, 1);
        std::shared_ptr<TWMap::SelfParsingObject> made = createFixture(mapObject).object;
        std::string kind;
        if (std::dynamic_pointer_cast<LaserEmitter>(made)) kind = "emitter";
        if (std::dynamic_pointer_cast<LaserDetector>(made)) kind = "detector";
        if (std::dynamic_pointer_cast<LaserRedirector>(made)) kind = "redirector";
        if (std::dynamic_pointer_cast<LaserFilter>(made)) kind = "filter";
        EXPECT_EQ(std::string(c.made), kind) << c.name;
        if (!*c.made) {
            EXPECT_FALSE(made) << c.name;
        }
    }
}

// Levels read with the game's settings, shapes and map profile.
class LaserLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level.useGameData(true));
        level.setFactory("AnchorableFixture", &createFixture);
        level.setFactory("SignalComponent", LevelTest::makes<LevelTest::ScriptedSender>());
    }

    const Container::Vector<LaserRenderable::LaserEntry>& segments() const {
        static const Container::Vector<LaserRenderable::LaserEntry> none;
        LaserRenderable* renderable = LaserRenderable::getInstance();
        return renderable ? renderable->getEntries() : none;
    }

    HeadlessLevel level;
};

// A cyan emitter at x 100 facing right, a green filter at 300, a detector
// of the type given at 500.
std::string filterLevel(const std::string& emitterType, const std::string& acceptType) {
    return "mapSize: (1024,768)\n"
           "type: {LaserEmitter}\n"
           "obj: 1 < numProps: 1 origin: (100,300) >\n"
           "\t{LaserType} " + emitterType + "\n"
           "type: {LaserFilter}\n"
           "obj: 2 < numProps: 1 origin: (300,300) >\n"
           "\t{LaserFilterType} {Green}\n"
           "type: {LaserDetector}\n"
           "obj: 3 < numProps: 1 origin: (500,300) >\n"
           "\t{LaserAcceptType} " + acceptType + "\n";
}

TEST_F(LaserLevel, ACyanBeamThroughAGreenFilterLightsAGreenDetectorFarEndFirst) {
    level.load(filterLevel("{Cyan}", "{Green}"));
    std::shared_ptr<LaserDetector> detector = level.object<LaserDetector>(3);
    ASSERT_TRUE(detector);
    EXPECT_FALSE(detector->isSignalOn());
    // Traced in phase 5 of the first step: what phase 4 of the next reads.
    level.step();
    EXPECT_TRUE(detector->isSignalOn());
    const auto& entries = segments();
    ASSERT_EQ(2u, entries.size());
    // The filter's green continuation first, the emitter's cyan segment last.
    EXPECT_EQ(LaserGreen, entries.get(0).colourType);
    EXPECT_NEAR(297.0, entries.get(0).start.x(), 1e-3);
    EXPECT_NEAR(487.0, entries.get(0).end.x(), 1e-3);
    EXPECT_TRUE(entries.get(0).hit);
    EXPECT_EQ(LaserCyan, entries.get(1).colourType);
    EXPECT_NEAR(297.0, entries.get(1).end.x(), 1e-3);
    // Each step starts afresh: still two segments, not four.
    level.step(3);
    EXPECT_EQ(2u, segments().size());
}

TEST_F(LaserLevel, TheFilterStopsTheOtherColourAndANumberOutsideTheTableIsNone) {
    const struct {
        const char* emitter;
        const char* accept;
        bool lit;
        std::size_t segments;
    } cases[] = {
        {"{Blue}", "{Blue}", false, 1},   // stopped at the green filter
        {"{White}", "{Green}", true, 2},  // white turns green
    };
    for (const auto& c : cases) {
        level.world->clear();
        level.load(filterLevel(c.emitter, c.accept));
        std::shared_ptr<LaserDetector> detector = level.object<LaserDetector>(3);
        ASSERT_TRUE(detector);
        level.step(2);
        EXPECT_EQ(c.lit, detector->isSignalOn()) << c.emitter << " " << c.accept;
        EXPECT_EQ(c.segments, segments().size()) << c.emitter << " " << c.accept;
    }
}

// A custom profile may give the colours as plain numbers: beyond 3 they are
// none, whatever else the beam or detector is.
TEST(LaserNumbers, TypesOutsideTheTableAreNone) {
    const struct {
        int emitter;
        int accept;
        bool lit;
        std::size_t segments;
    } cases[] = {{7, 0, false, 0}, {-1, 0, false, 0}, {3, 7, false, 1}, {3, 1, true, 1}, {1, 3, true, 1}};
    for (const auto& c : cases) {
        HeadlessLevel level(std::string(PROJECT_FIXTURE_DIR) + "/laser/numberedTypes.mpf");
        level.set("laser.maxLength", 1000.0);
        level.setFactory("AnchorableFixture", &createFixture);
        Spatial::ShapeList::registerResourceType();
        auto shapes = std::make_shared<Spatial::ShapeList>(
            Spatial::AlignedBox2D(Vector2(-10, -10), Vector2(10, 10)), "object/fixture/laser/detector");
        shapes->setEntryText(0, "fixtureDef: < category: {wall} mask: {laser} >");
        level.resources->getResourceMap(Resource::shapeListType)->add(shapes, true);
        level.load("mapSize: (1024,768)\n"
                   "type: {LaserEmitter}\n"
                   "obj: 1 < numProps: 1 origin: (100,300) >\n"
                   "\t{LaserType} " + std::to_string(c.emitter) + "\n"
                   "type: {LaserDetector}\n"
                   "obj: 2 < numProps: 1 origin: (500,300) >\n"
                   "\t{LaserAcceptType} " + std::to_string(c.accept) + "\n");
        std::shared_ptr<LaserDetector> detector = level.object<LaserDetector>(2);
        ASSERT_TRUE(detector);
        level.step(2);
        EXPECT_EQ(c.lit, detector->isSignalOn()) << c.emitter << " " << c.accept;
        LaserRenderable* renderable = LaserRenderable::getInstance();
        EXPECT_EQ(c.segments, renderable ? renderable->getEntries().size() : 0u) << c.emitter << " " << c.accept;
    }
}

TEST_F(LaserLevel, AnEmitterWithAnOffSenderTurnsButSendsNothing) {
    level.load("mapSize: (1024,768)\n"
               "type: {TestSender}\n"
               "obj: 9 < numProps: 1 >\n"
               "\t{receiver} 1\n"
               "\t{receiver} 1 {}\n"
               "type: {LaserEmitter}\n"
               "obj: 1 < origin: (100,300) >\n"
               "type: {LaserDetector}\n"
               "obj: 3 < origin: (500,300) >\n");
    std::shared_ptr<LevelTest::ScriptedSender> sender = level.object<LevelTest::ScriptedSender>(9);
    std::shared_ptr<LaserEmitter> emitter = level.object<LaserEmitter>(1);
    std::shared_ptr<LaserDetector> detector = level.object<LaserDetector>(3);
    ASSERT_TRUE(sender && emitter && detector);
    emitter->setTargetAngle(Math::Angle(0.5));
    level.step(2);
    EXPECT_FALSE(detector->isSignalOn());
    EXPECT_GT(emitter->getEmitAngle().radians(), 0.0);
    // Reset faces it its map rotation at once; switched on, it lights the
    // detector from the next step.
    emitter->reset();
    sender->on = true;
    level.step(2);
    EXPECT_EQ(Math::Angle(), emitter->getEmitAngle());
    EXPECT_TRUE(detector->isSignalOn());
}

// Two redirectors facing each other, the first lit by an emitter from below.
TEST_F(LaserLevel, RedirectorsAddAStepEachAndTwoFacingEachOtherStayLit) {
    level.load("mapSize: (1024,768)\n"
               "type: {TestSender}\n"
               "obj: 9 < numProps: 1 >\n"
               "\t{receiver} 1\n"
               "\t{receiver} 1 {}\n"
               "type: {LaserEmitter}\n"
               "obj: 1 < origin: (200,100) rot: d90 >\n"
               "type: {LaserRedirector}\n"
               "obj: 2 < origin: (200,300) >\n"
               "obj: 3 < origin: (600,300) rot: d180 >\n");
    std::shared_ptr<LevelTest::ScriptedSender> sender = level.object<LevelTest::ScriptedSender>(9);
    std::shared_ptr<LaserRedirector> first = level.object<LaserRedirector>(2);
    std::shared_ptr<LaserRedirector> second = level.object<LaserRedirector>(3);
    ASSERT_TRUE(sender && first && second);
    sender->on = true;
    level.step();  // the emitter's beam reaches the first
    EXPECT_FALSE(first->isSignalOn());
    level.step();  // the first sends it on to the second
    EXPECT_TRUE(first->isSignalOn());
    EXPECT_FALSE(second->isSignalOn());
    level.step();
    EXPECT_TRUE(second->isSignalOn());
    sender->on = false;
    level.step(10);
    EXPECT_TRUE(first->isSignalOn());
    EXPECT_TRUE(second->isSignalOn());
    EXPECT_EQ(LaserCyan, first->getCurrentType());
    EXPECT_EQ(2u, segments().size());
}

TEST_F(LaserLevel, ABeamFromInsideAWallIsNotDrawnAndLightsNothing) {
    level.setFactory("SignalComponent", HeadlessLevel::ObjectFactory());
    level.load("mapSize: (1024,768)\n"
               "type: {LaserEmitter}\n"
               "obj: 1 < origin: (100,300) >\n"
               "type: {LaserDetector}\n"
               "obj: 2 < origin: (110,300) >\n"
               "obj: 3 < origin: (500,300) >\n");
    level.step(2);
    EXPECT_TRUE(segments().isEmpty());
    EXPECT_FALSE(level.object<LaserDetector>(3)->isSignalOn());
}

}  // namespace

namespace {

// A redirector hanging on a turning mover turns with it and keeps its map
// rotation against it: its rotator has nothing to do.
TEST_F(LaserLevel, AnAnchoredRedirectorKeepsItsMapRotationAgainstItsAnchor) {
    LevelTest::TestBox::Setup turning;
    turning.type = b2_kinematicBody;
    turning.angularVelocity = 1.0;
    level.setFactory("Mechanism", LevelTest::makes<LevelTest::TestBox>(turning));
    level.load("mapSize: (1024,768)\n"
               "type: {TestMover}\n"
               "obj: 1 < origin: (400,300) >\n"
               "type: {LaserRedirector}\n"
               "obj: 2 < numProps: 1 origin: (500,300) rot: d90 >\n"
               "\t{Anchor} 1 {}\n");
    std::shared_ptr<LevelTest::TestBox> mover = level.object<LevelTest::TestBox>(1);
    std::shared_ptr<LaserRedirector> redirector = level.object<LaserRedirector>(2);
    ASSERT_TRUE(mover && redirector);
    level.step(30);
    const double turned = mover->body->getAngle().radians();
    EXPECT_GT(turned, 0.4);
    EXPECT_NEAR(std::fmod(turned + pi / 2, 2 * pi), redirector->getBody()->getAngle().radians(), 1e-3);
    EXPECT_EQ(0.0, redirector->getAngularVelocity().radians());
    const Vector2 expected = Vector2(400, 300) + Vector2(100 * std::cos(turned), 100 * std::sin(turned));
    EXPECT_NEAR(expected.x(), redirector->getBody()->getPosition().x(), 1e-3);
    EXPECT_NEAR(expected.y(), redirector->getBody()->getPosition().y(), 1e-3);
}

}  // namespace

namespace {

TEST(LaserData, EverySettingTheLasersGatesAndNodesReadIsSet) {
    HeadlessLevel level;
    ASSERT_TRUE(level.useGameData(false));
    for (const char* key : {"laser.maxLength", "laser.lineWidth", "laser.alpha", "laser.hitCircleRadius",
                            "render.laserDepth", "render.objectDepth", "render.frontObjectDepth", "enGate.offAlpha",
                            "enGate.offPulsateFactor", "enGate.pulsatePeriodSecs", "enGate.pulsateWidthMagnitude",
                            "enGate.pulsateAlphaMagnitude", "enGate.defaultFriction", "enGate.scrollRate",
                            "enGate.expandDist", "polarityNode.glowFadeRate"}) {
        EXPECT_TRUE(level.settings->get(key).isNumber()) << key;
    }
    // The colours are colour texts, not white by default.
    for (int type : {LaserCyan, LaserGreen, LaserBlue}) EXPECT_FALSE(laserColor(type).isOpaqueWhite()) << type;
    // Beams are traced in a second pass of phase 5.
    EXPECT_GE(level.settings->get("world.maxStepIterations").getInt(), 2);
}

}  // namespace
