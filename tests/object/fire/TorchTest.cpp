// Torches and gas zones as levels make them: through the fixture factory and
// the object factories, stepped headless in the game loop's order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "level/map/ChildObjectType.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "object/ObjectFactories.h"
#include "object/fire/FlameObject.h"
#include "object/fire/ReceiverTorch.h"
#include "object/fire/SenderTorch.h"
#include "object/fire/Torch.h"
#include "object/fixture/FixtureFactory.h"
#include "object/zone/PlatformDenialZone.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::ScriptedSender;
using TWObject::FlameObject;
using TWObject::PlatformDenialZone;
using TWObject::ReceiverTorch;
using TWObject::SenderTorch;
using TWObject::Torch;

namespace {

// A headless level with the settings and shapes fire needs: flames 14
// long whose ignition reach is a circle of radius 20 about the flame, and
// gas cells 24 units wide.
class FireLevel : public HeadlessLevel {
public:
    FireLevel() {
        set("world.maxStepIterations", 5.0);
        set("torch.defaultFlameLength", 14.0);
        set("receiveTorch.flameLength", 12.0);
        set("receiveTorch.flameVelocity", 40.0);
        set("effect.flameObject.brightness", 0.5);
        set("effect.flameObject.baseLightRadius", 160.0);
        set("effect.flameObject.multiSourceSize", 2.0);
        set("platformGun.zone.burnSeparation", 24.0);
        set("platformGun.zone.multiSourceSize", 2.0);
        auto reach = std::make_shared<Spatial::ShapeList>("object/fixture/torchIgniteShape");
        reach->addShape(Spatial::Circle(Math::Vector2(0, 0), 20), "reach");
        resources->getResourceMap(Resource::shapeListType)->add(reach, true);
        useLayerFactories(&TWObject::registerObjectFactories, {"AnchorableFixture", "PlatformDenialZone"});
        setFactory("SignalComponent", LevelTest::makes<ScriptedSender>());
    }
};

const char* const header = "mapSize: (1024,768)\n";

TEST(Torch, LightsFromABurningNeighbourInTheSameStepButNotThroughAWall) {
    FireLevel level;
    level.load(std::string(header) +
               "type: {StaticColWall}\n"
               "obj: 9 < shape: < point: (460,0) point: (470,400) shape: {abox} > >\n"
               "type: {BasicTorch}\n"
               "obj: 1 < numProps: 1 origin: (400,100) >\n\t{InitiallyLit} 1\n"
               "obj: 2 < origin: (430,100) >\n"
               // 30 right of torch 2, but behind the wall.
               "obj: 3 < origin: (490,100) >\n"
               // Far from every flame.
               "obj: 4 < origin: (800,100) >\n");
    std::shared_ptr<Torch> lit = level.object<Torch>(1);
    std::shared_ptr<Torch> beside = level.object<Torch>(2);
    std::shared_ptr<Torch> walled = level.object<Torch>(3);
    std::shared_ptr<Torch> far = level.object<Torch>(4);
    ASSERT_TRUE(lit && beside && walled && far);
    EXPECT_TRUE(lit->isLit());
    EXPECT_FALSE(beside->isLit());

    level.step();
    EXPECT_TRUE(beside->isLit());
    level.step(20);
    EXPECT_FALSE(walled->isLit());
    EXPECT_FALSE(far->isLit());

    // The slots: a rising "extinguish" puts torch 1 out, "ignite" lights the
    // far one.
    ASSERT_TRUE(lit->isSlotOn("extinguish") == false);
    lit->onSlotSignal("extinguish");
    far->onSlotSignal("ignite");
    EXPECT_FALSE(lit->isLit());
    EXPECT_TRUE(far->isLit());
}

TEST(Torch, WithOneWorldPassNoFlameEverCatches) {
    FireLevel level;
    // The world reads the pass limit when it is made.
    level.set("world.maxStepIterations", 1.0);
    level.world = std::make_shared<World::GameWorld>();
    World::GameWorld::setInstance(level.world);
    level.load(std::string(header) +
               "type: {BasicTorch}\n"
               "obj: 1 < numProps: 1 origin: (400,100) >\n\t{InitiallyLit} 1\n"
               "obj: 2 < origin: (430,100) >\n");
    level.step(5);
    ASSERT_TRUE(level.object<Torch>(1) && level.object<Torch>(2));
    EXPECT_FALSE(level.object<Torch>(2)->isLit());
}

TEST(Torch, SenderSendsFromTheStepItCatchesAndReceiverFollowsItsSignal) {
    FireLevel level;
    level.load(std::string(header) +
               "type: {BasicTorch}\n"
               "obj: 1 < numProps: 1 origin: (400,100) >\n\t{InitiallyLit} 1\n"
               "type: {SenderTorch}\n"
               "obj: 2 < numProps: 1 origin: (430,100) >\n\t{receiver} 1\n\t{receiver} 5 {}\n"
               "type: {ReceiverTorch}\n"
               // Wired to the sender torch, and to nothing.
               "obj: 5 < origin: (700,100) >\n"
               "obj: 6 < origin: (900,100) >\n"
               "type: {TestSender}\n"
               "obj: 7 < numProps: 1 origin: (10,10) >\n\t{receiver} 1\n\t{receiver} 8 {}\n"
               "type: {ReceiverTorch}\n"
               "obj: 8 < origin: (900,400) >\n");
    std::shared_ptr<SenderTorch> sender = level.object<SenderTorch>(2);
    std::shared_ptr<ReceiverTorch> wired = level.object<ReceiverTorch>(5);
    std::shared_ptr<ReceiverTorch> alone = level.object<ReceiverTorch>(6);
    std::shared_ptr<ReceiverTorch> scripted = level.object<ReceiverTorch>(8);
    std::shared_ptr<ScriptedSender> script = level.object<ScriptedSender>(7);
    ASSERT_TRUE(sender && wired && alone && scripted && script);
    EXPECT_FALSE(sender->isSignalOn());

    level.step();
    EXPECT_TRUE(sender->isLit());
    EXPECT_TRUE(sender->isSignalOn());
    EXPECT_TRUE(alone->isLit());  // nothing wired: burns from the first step
    EXPECT_FALSE(scripted->isLit());
    level.step();
    EXPECT_TRUE(wired->isLit());

    script->on = true;
    level.step();
    EXPECT_TRUE(scripted->isLit());
    // "extinguish" puts it out only until its next logic phase.
    scripted->onSlotSignal("extinguish");
    EXPECT_FALSE(scripted->isLit());
    level.step();
    EXPECT_TRUE(scripted->isLit());
    script->on = false;
    level.step();
    EXPECT_FALSE(scripted->isLit());

    // A receiver torch never catches from a neighbour, and leans upright.
    EXPECT_FALSE(scripted->getFlame()->isIgnitable());
    EXPECT_TRUE(scripted->getFlame()->isVelocityFixed());
    EXPECT_NEAR(40.0, scripted->getFlame()->getVelocity().y(), 1e-9);
    EXPECT_NEAR(0.0, scripted->getFlame()->getVelocity().x(), 1e-9);
}

TEST(Torch, CarriedThroughAWallItGoesOut) {
    FireLevel level;
    level.load(std::string(header) +
               "type: {StaticColWall}\n"
               "obj: 9 < shape: < point: (460,0) point: (470,400) shape: {abox} > >\n"
               "type: {BasicTorch}\n"
               "obj: 1 < numProps: 1 origin: (400,100) >\n\t{InitiallyLit} 1\n");
    std::shared_ptr<Torch> torch = level.object<Torch>(1);
    ASSERT_TRUE(torch);
    std::shared_ptr<FlameObject> flame = torch->getFlame();
    flame->setPosition(flame->getPosition());  // no move, no test
    EXPECT_TRUE(flame->isLit());
    flame->setPosition(flame->getPosition() + Math::Vector2(20, 0));
    EXPECT_TRUE(flame->isLit());
    flame->setPosition(flame->getPosition() + Math::Vector2(100, 0));
    EXPECT_FALSE(flame->isLit());
}

TEST(FixtureFactory, MakesTheTorchesByTheirExactNames) {
    FireLevel level;
    struct Case {
        const char* name;
        const char* kind;
    } cases[] = {{"BasicTorch", "torch"},           {"BasicTorchShort", "torch"},     {"ReceiverTorch", "receiver"},
                 {"ReceiverTorchShort", "receiver"}, {"SenderTorch", "sender"},       {"BasicTorchLong", ""},
                 {"SenderTorchShort", ""}};
    for (const Case& c : cases) {
        auto type = std::make_shared<Map::ObjectType>(c.name);
        Map::MapObject mapObject(type, 1);
        std::shared_ptr<TWMap::SelfParsingObject> made = TWObject::createFixture(mapObject).object;
        const std::string kind = std::dynamic_pointer_cast<SenderTorch>(made)     ? "sender"
                                 : std::dynamic_pointer_cast<ReceiverTorch>(made) ? "receiver"
                                 : std::dynamic_pointer_cast<Torch>(made)         ? "torch"
                                                                                  : "";
        EXPECT_EQ(c.kind, kind) << c.name;
    }
}

// A gas zone 96 x 48 (with the border, 6 x 4 cells of 24 from (376, 76)),
// a burning torch whose reach touches its lower left corner: it catches in
// cell (1, 1), four rings from the far corner.
const char* const gasLevel =
    "type: {PlatformDenialZone}\n"
    "obj: 1 < shape: < point: (400,100) point: (496,148) shape: {abox} > >\n"
    "type: {BasicTorch}\n"
    "obj: 2 < numProps: 1 origin: (390,90) >\n\t{InitiallyLit} 1\n";

TEST(PlatformDenialZone, ALitTorchBurnsItRingByRingEverySecondStepUntilItIsGone) {
    FireLevel level;
    level.load(std::string(header) + gasLevel);
    std::shared_ptr<PlatformDenialZone> zone = level.object<PlatformDenialZone>(1);
    ASSERT_TRUE(zone);
    EXPECT_TRUE(zone->isActive());
    EXPECT_EQ(6u, zone->getGridWidth());
    EXPECT_EQ(4u, zone->getGridHeight());
    const std::uint32_t gas = zone->getGasCount();
    EXPECT_GT(gas, 0u);
    EXPECT_FLOAT_EQ(0.02f, zone->getTintAlpha());

    // Found by the platform gun's layer while it lasts.
    Collision::CollisionQuery denial(Collision::layerSetOf(Collision::PlatformDenialLayer));
    const Spatial::Circle probe(Math::Vector2(450, 120), 4);
    EXPECT_TRUE(level.world->getCollisionManager().intersectsAny(denial, probe));

    zone.reset();  // the world alone keeps it

    // The steps at which more gas burned.
    std::vector<int> burnSteps;
    std::uint32_t burned = 0;
    int steps = 0;
    while (steps < 100) {
        level.step();
        ++steps;
        std::shared_ptr<PlatformDenialZone> now = level.object<PlatformDenialZone>(1);
        if (!now) break;
        EXPECT_TRUE(now->isIgnited());
        if (now->getBurnedCount() != burned) burnSteps.push_back(steps);
        burned = now->getBurnedCount();
        EXPECT_LE(burned, gas);
    }
    // The catch, then a ring every second step; the fourth ring burns the
    // last gas and the zone leaves in that step.
    EXPECT_EQ(std::vector<int>({1, 3, 5, 7}), burnSteps);
    EXPECT_EQ(9, steps);
    EXPECT_FALSE(level.object<PlatformDenialZone>(1));
    EXPECT_FALSE(level.world->getCollisionManager().intersectsAny(denial, probe));
}

TEST(PlatformDenialZone, HugeOrCelllessZonesAreRefusedAndAFlatOneEmitsNothing) {
    struct Case {
        const char* shape;
        double separation;
        bool active;
    } cases[] = {
        {"< point: (0,0) point: (1000000,1000000) shape: {abox} >", 24.0, false},
        {"< point: (0,0) point: (96,48) shape: {abox} >", 0.0, false},
        {"< point: (0,0) point: (96,48) shape: {abox} >", 1e-300, false},
        {"< point: (100,100) point: (100,100) shape: {abox} >", 24.0, true},
    };
    for (const Case& c : cases) {
        FireLevel level;
        level.set("platformGun.zone.burnSeparation", c.separation);
        // A map as large as the zone, so that the level lets it be built.
        level.load("mapSize: (1000000,1000000)\ntype: {PlatformDenialZone}\nobj: 1 < shape: " + std::string(c.shape) +
                   " >\n");
        std::shared_ptr<PlatformDenialZone> zone = level.object<PlatformDenialZone>(1);
        ASSERT_TRUE(zone) << c.shape;
        EXPECT_EQ(c.active, zone->isActive()) << c.shape;
        if (!c.active) {
            EXPECT_EQ(0u, zone->getGridWidth() * zone->getGridHeight());
        }
        level.step(3);
    }
}

TEST(PlatformDenialZone, WithoutGasCellsTheTintIsClear) {
    PlatformDenialZone zone;
    EXPECT_EQ(0u, zone.getGasCount());
    EXPECT_FLOAT_EQ(0.0f, zone.getTintAlpha());
}

}  // namespace
