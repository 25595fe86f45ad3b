// Fixed switches built by the level loader: their slots, types and button
// time-out, activation with prompts and sounds, the activation filter,
// zaps and impacts, resets and the factory's choice of class.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingValue.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionManager.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/physics/FixtureFilter.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectNearest.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/parser/CreatedObject.h"
#include "object/ActivatorCollisionFilter.h"
#include "object/ActivatorCollisionObject.h"
#include "signal/SignalFactories.h"
#include "signal/logic/SignalLED.h"
#include "signal/switch/ActivatorSwitch.h"
#include "signal/switch/ImpactSwitch.h"
#include "signal/switch/SwitchFactory.h"
#include "signal/switch/ZapperSwitch.h"
#include "support/HeadlessLevel.h"
#include "support/LevelObjectTestSupport.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::ScriptedSender;
using Math::Vector2;
using TWObject::ActivatorSwitch;
using TWObject::ImpactSwitch;
using TWObject::Switch;
using TWObject::ZapperSwitch;

namespace {

// A switch that notes its sounds instead of playing them.
template <typename Base>
class Listening : public Base {
public:
    // The fixture gives every test the switch and render settings, a circular shape list of radius
    // 20 for each switch kind, sprite tables, and two LED looks. It sends every "Switch" through
    // the real createSwitch but swaps activator and impact switches for Listening copies, which
    // record sounds instead of playing them. switchLevel writes the shared map: three scripted
    // senders wired to switch 10's slots, and switch 10 wired to LED 20. load then fetches the
    // switch as 0x10, and step drives the senders for one world step, so each test compares
    // per-step strings of 0 and 1.
    std::vector<std::string> sounds;

protected:
    // Records the switch's new state as "on" or "off", so tests can count exactly which sounds a
    // switch would have played.
    void playSwitchSound(bool on) override { sounds.push_back(on ? "on" : "off"); }
};
typedef Listening<ActivatorSwitch> ListeningActivatorSwitch;
typedef Listening<ImpactSwitch> ListeningImpactSwitch;

// Senders 1, 2 and 3 drive the "turnOn", "turnOff" and "toggle" slots of
// switch 10, which drives LED 20; switches 11 and 12 stand further right.
std::string switchLevel(const std::string& type, const std::string& properties, int propertyCount) {
    // Switch 10 gets propertyCount plus 1 properties: its receiver line plus the caller's lines.
    // Sender 2 names its slot "TURNOFF" in capitals and still drives turnOff, as the rows below
    // require.
    return "mapSize: (1024,768)\n"
           "type: {TestSender}\n"
           "obj: 1 < numProps: 1 >\n\t{receiver} 1\n\t{receiver} 10 {turnOn}\n"
           "obj: 2 < numProps: 1 >\n\t{receiver} 1\n\t{receiver} 10 {TURNOFF}\n"
           "obj: 3 < numProps: 1 >\n\t{receiver} 1\n\t{receiver} 10 {toggle}\n"
           "type: {SignalLED}\nobj: 20 < origin: (100,300) >\n"
           "type: {" +
           type + "}\nobj: 10 < numProps: " + std::to_string(propertyCount + 1) +
           " origin: (200,100) >\n\t{receiver} 1\n\t{receiver} 20 {}\n" + properties;
}

class SwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The button time-out of 30 steps drives both button tests. A button pressed at step 100
        // stays on through the update of step 130 and ends at step 131.
        level.set("switch.buttonSteps", 30.0);
        level.set("switch.numMultiSources", 2.0);
        level.set("render.objectDepth", 50.0);
        level.set("render.backObjectDepth", 20.0);
        addSwitchSprites();
        for (const char* name : {"object/switch/activator", "object/switch/zapper", "object/switch/impact"}) {
            auto shapes = std::make_shared<Spatial::ShapeList>(name);
            // Each switch kind's activation area is a single circle named "area" with radius 20.
            // The filter test's distances depend on this radius.
            shapes->addShape(Spatial::Circle(Vector2(), 20), "area");
            level.resources->getResourceMap(Resource::shapeListType)->add(shapes, true);
        }
        // The LED's two looks.
        auto looks = std::make_shared<Resource::ResourcePathArray>("signal/ledGreen");
        // The LED's look table lists two names in order, off then on, and each name has its own
        // lamp shape of radius 8.
        for (const char* name : {"test/ledOff", "test/ledOn"}) {
            looks->pushBack(name);
            auto shapes = std::make_shared<Spatial::ShapeList>(name);
            shapes->addShape(Spatial::Circle(Vector2(), 8), "lamp");
            level.resources->getResourceMap(Resource::shapeListType)->add(shapes, true);
        }
        level.resources->getResourceMap(Resource::pathArrayType)->add(looks, true);
        level.setFactory("SignalComponent", LevelTest::makes<ScriptedSender>());
        level.useLayerFactories(&TWSignal::registerSignalFactories, {"SignalDisplay"});
        level.setFactory("Switch", [](const Map::MapObject& mapObject) {
            TWMap::CreatedObject created = TWObject::createSwitch(mapObject);
            // The object that createSwitch makes is used only for its class. Activator and impact
            // switches are replaced by fresh Listening ones, and any other switch is kept as made.
            if (std::dynamic_pointer_cast<ActivatorSwitch>(created.object)) {
                return TWMap::makeCreatedObject(std::make_shared<ListeningActivatorSwitch>());
            }
            if (std::dynamic_pointer_cast<ImpactSwitch>(created.object)) {
                return TWMap::makeCreatedObject(std::make_shared<ListeningImpactSwitch>());
            }
            return created;
        });
    }

    // Sprites named after their table entry, so a test can read which one a
    // layer shows.
    void addSwitchSprites() {
        for (const char* kind : {"act", "zap", "impact"}) {
            // The base table is a path array holding Off then On. The symbol table maps keys such
            // as "toggleSymbolOn" to sprite names such as "acttoggleOn".
            auto bases = std::make_shared<Resource::ResourcePathArray>(std::string("switch/") + kind + "BaseSprites");
            auto symbols = std::make_shared<Resource::ResourcePathMap>(std::string("switch/") + kind + "SymbolSprites");
            for (const char* state : {"Off", "On"}) {
                const std::string base = std::string(kind) + "Base" + state;
                bases->pushBack(base);
                level.addSprite(base, 40, 40);
                for (const char* type : {"toggle", "perm", "button"}) {
                    const std::string symbol = std::string(kind) + type + state;
                    symbols->set(std::string(type) + "Symbol" + state, symbol);
                    level.addSprite(symbol, 20, 20);
                }
            }
            level.resources->getResourceMap(Resource::pathArrayType)->add(bases, true);
            level.resources->getResourceMap(Resource::pathMapType)->add(symbols, true);
        }
    }

    template <typename T = ListeningActivatorSwitch>
    std::shared_ptr<T> load(const std::string& type, const std::string& properties = "", int propertyCount = 0) {
        level.load(switchLevel(type, properties, propertyCount));
        // Switch 10 of the map text is fetched as 0x10.
        return level.object<T>(0x10);
    }

    // One step with the three senders set from a script character each:
    // '1' on.
    void step(const char turnOn, const char turnOff, const char toggle) {
        // A '1' turns that sender on, and any other character turns it off for this step.
        level.object<ScriptedSender>(1)->on = turnOn == '1';
        level.object<ScriptedSender>(2)->on = turnOff == '1';
        level.object<ScriptedSender>(3)->on = toggle == '1';
        level.step();
    }

    // The LED placed at obj 20 is read as 0x20.
    bool ledOn() const { return level.object<TWRender::SignalLED>(0x20)->isSignalOn(); }

    static std::string spriteName(const std::shared_ptr<const Texture::Sprite>& sprite) {
        return sprite ? sprite->getName() : "none";
    }

    HeadlessLevel level;
};

// The slots act on their rising edges only, whatever the switch type; the
// LED shows the switch. Rows: type, the three slot scripts, the expected
// output per step.
TEST_F(SwitchTest, SlotsSetClearAndFlipOnRisingEdgesForEveryType) {
    struct Row {
        const char* type;
        const char* turnOn;
        const char* turnOff;
        const char* toggle;
        const char* expected;
    };
    const Row rows[] = {
        // A held toggle slot flips once; turnOn twice stays on.
        {"Toggle", "000011000", "000000011", "011100000", "011111100"},
        // Slots also switch a permanent switch off and back on.
        {"Permanent", "110000110", "001100000", "000001100", "110001111"},
        {"Button", "100000000", "000100000", "000001000", "111001111"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        std::shared_ptr<ListeningActivatorSwitch> sw =
            load("ActivatorSwitch", std::string("\t{SwitchType} {") + row.type + "}\n", 1);
        ASSERT_TRUE(sw);
        std::string seen;
        std::string led;
        for (int i = 0; row.expected[i]; ++i) {
            step(row.turnOn[i], row.turnOff[i], row.toggle[i]);
            seen += sw->isSignalOn() ? '1' : '0';
            led += ledOn() ? '1' : '0';
        }
        EXPECT_EQ(row.expected, seen);
        EXPECT_EQ(row.expected, led);
        // Slot changes never play a switch sound; in these tests only activations, zaps and
        // impacts do.
        EXPECT_TRUE(sw->sounds.empty());
        // Clearing the world lets the next row load the same ids again.
        level.world->clear();
    }
}

TEST_F(SwitchTest, AButtonGoesOffOnceMoreThanTheButtonStepsHavePassed) {
    std::shared_ptr<ListeningActivatorSwitch> sw = load("ActivatorSwitch", "\t{SwitchType} {Button}\n", 1);
    ASSERT_TRUE(sw);
    EXPECT_EQ("Press", sw->getPrompt());
    level.step(100);
    // The step count is pinned at 100 so that the recorded on-step can be compared with a known
    // number.
    ASSERT_EQ(100u, level.world->getStepCount());
    sw->activate();
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(100u, sw->getOnStep());
    // Refused while on: no second sound, no second start.
    EXPECT_FALSE(sw->canActivate());
    sw->activate();
    EXPECT_EQ(std::vector<std::string>{"on"}, sw->sounds);

    // The updates of steps 100 to 130 keep it on; that of step 131 ends it.
    level.step(31);
    EXPECT_TRUE(sw->isOn());
    level.step();
    EXPECT_FALSE(sw->isOn());
    EXPECT_FALSE(ledOn());
    // When the button's time runs out it becomes activatable again and records no "off" sound.
    EXPECT_TRUE(sw->canActivate());
    EXPECT_EQ(std::vector<std::string>{"on"}, sw->sounds);
}

TEST_F(SwitchTest, APermanentSwitchOnlyGoesOnUntilASlotTurnsItOff) {
    std::shared_ptr<ListeningActivatorSwitch> sw = load("ActivatorSwitch", "\t{SwitchType} {Permanent}\n", 1);
    ASSERT_TRUE(sw);
    EXPECT_EQ("Turn On", sw->getPrompt());
    TWObject::ActivatorCollisionFilter filter;
    ASSERT_TRUE(sw->getCollisionObject());
    // While the switch is off, the player's activation filter accepts its area.
    EXPECT_TRUE(filter.accepts(std::weak_ptr<Collision::CollisionObject>(sw->getCollisionObject())));

    // After 5 steps, the activation records 5 as its on-step. The second activate is refused and
    // adds no sound.
    level.step(5);
    sw->activate();
    sw->activate();
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(std::vector<std::string>{"on"}, sw->sounds);
    // Not activatable while on, so the player's filter passes it by.
    EXPECT_FALSE(filter.accepts(std::weak_ptr<Collision::CollisionObject>(sw->getCollisionObject())));
    // Going on again while on changes nothing, not even the step it went on.
    level.step(3);
    sw->setOn(true);
    EXPECT_EQ(5u, sw->getOnStep());

    // The turnOff slot clears a permanent switch, after which activation turns it on again with a
    // second "on" sound.
    step('0', '1', '0');
    EXPECT_FALSE(sw->isOn());
    sw->activate();
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ((std::vector<std::string>{"on", "on"}), sw->sounds);
}

TEST_F(SwitchTest, AToggleSwitchFlipsAtEveryActivationWithItsNewStatesSoundAndSprites) {
    std::shared_ptr<ListeningActivatorSwitch> sw = load("ActivatorSwitch");
    ASSERT_TRUE(sw);
    EXPECT_EQ("Toggle", sw->getPrompt());
    EXPECT_EQ("actBaseOff", spriteName(sw->getBaseLayerSprite()));
    // The symbol name joins kind, type and state from the tables built in addSwitchSprites.
    EXPECT_EQ("acttoggleOff", spriteName(sw->getSymbolLayerSprite()));
    sw->activate();
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ("actBaseOn", spriteName(sw->getBaseLayerSprite()));
    EXPECT_EQ("acttoggleOn", spriteName(sw->getSymbolLayerSprite()));
    EXPECT_TRUE(sw->canActivate());
    sw->activate();
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ((std::vector<std::string>{"on", "off"}), sw->sounds);
    EXPECT_EQ("actBaseOff", spriteName(sw->getBaseLayerSprite()));
}

TEST_F(SwitchTest, ATooltipReplacesTheTypesPromptUntilItIsSetEmpty) {
    for (const char* type : {"Toggle", "Permanent", "Button"}) {
        SCOPED_TRACE(type);
        std::shared_ptr<ListeningActivatorSwitch> sw = load(
            "ActivatorSwitch", std::string("\t{SwitchType} {") + type + "}\n\t{Tooltip} {Open the sluice}\n", 2);
        ASSERT_TRUE(sw);
        EXPECT_EQ("Open the sluice", sw->getPrompt());
        // The property is set by its lowercase name. An empty tooltip brings back the type's own
        // prompt, which must not be empty.
        sw->setProperty("tooltip", Setting::SettingHandle(Setting::SettingValue(std::string())));
        EXPECT_NE("Open the sluice", sw->getPrompt());
        EXPECT_FALSE(sw->getPrompt().empty());
        level.world->clear();
    }
}

TEST_F(SwitchTest, AResetReturnsASwitchToItsStartState) {
    // With OnAtStart 1 the switch, the LED and the base sprite all show on before any step.
    std::shared_ptr<ListeningActivatorSwitch> sw = load("ActivatorSwitch", "\t{OnAtStart} 1\n", 1);
    ASSERT_TRUE(sw);
    // On, and drawn so, from the start.
    EXPECT_TRUE(sw->isOn());
    EXPECT_TRUE(ledOn());
    EXPECT_EQ("actBaseOn", spriteName(sw->getBaseLayerSprite()));
    step('0', '1', '0');
    EXPECT_FALSE(sw->isOn());
    // Reset restores the on-state and redraws the symbol for it.
    sw->reset();
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ("acttoggleOn", spriteName(sw->getSymbolLayerSprite()));
    level.world->clear();

    sw = load("ActivatorSwitch");
    ASSERT_TRUE(sw);
    // A switch that started off returns to off after reset, even though it was activated.
    sw->activate();
    sw->reset();
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ("actBaseOff", spriteName(sw->getBaseLayerSprite()));
}

// Switches 10 at (200,100) and 11 at (330,100), a wall between the first and
// the view point (260,100). The search is the player's: the nearest
// accepted area to the point (250,100) within a box over both.
TEST_F(SwitchTest, TheActivationFilterRefusesAnAreaBehindAWallAndTheNearestWins) {
    level.load("mapSize: (1024,768)\n"
               "type: {StaticColWall}\n"
               "obj: 9 < shape: < point: (226,40) point: (236,200) shape: {abox} > >\n"
               "type: {ActivatorSwitch}\n"
               "obj: 10 < origin: (200,100) >\n"
               "obj: 11 < origin: (330,100) >\n");
    std::shared_ptr<ActivatorSwitch> near = level.object<ActivatorSwitch>(0x10);
    std::shared_ptr<ActivatorSwitch> far = level.object<ActivatorSwitch>(0x11);
    ASSERT_TRUE(near && far);

    // Without the line check the near switch wins. Its area edge is 50 minus 20, which is 30, from
    // (250,100), while the far one's edge is 80 minus 20, which is 60. With the check, the wall at
    // x 226 to 236 lies between the near switch and the view point (260,100), so only the far
    // switch passes.
    auto found = [this](bool requireClearLine) -> TWObject::Activator* {
        auto filter = std::make_shared<TWObject::ActivatorCollisionFilter>();
        filter->setRequireClearLine(requireClearLine);
        filter->setViewPoint(Vector2(260, 100));
        Physics::FixtureFilter walls;
        // Fixtures in the wall category are what blocks the line from the view point.
        walls.setCategoryBits(Collision::CategoryWall);
        walls.setCategoryMode(1);
        filter->setBlockFilter(walls);
        // Only the activation layer is searched, inside a box from (150,50) to (400,150) that
        // covers both switches.
        Collision::CollisionQuery query(Collision::layerSetOf(Collision::ActivationLayer));
        query.getFilters().addFilter(filter);
        Spatial::SpatialObjectNearest nearest(Vector2(250, 100));
        level.world->getCollisionManager().query(Spatial::AlignedBox2D(Vector2(150, 50), Vector2(400, 150)), query,
                                                 nearest);
        std::shared_ptr<Spatial::SpatialObject2D> shape = nearest.getObject().lock();
        // An empty or expired nearest result, or a shape that is not an activation area, gives
        // nullptr.
        auto area = shape ? dynamic_cast<TWObject::ActivatorCollisionObject*>(Collision::collisionObjectOf(*shape))
                          : nullptr;
        return area ? area->getActivator() : nullptr;
    };
    EXPECT_EQ(near.get(), found(false));
    EXPECT_EQ(far.get(), found(true));

    // An area serves one activator: the first keeps it.
    std::shared_ptr<TWObject::ActivatorCollisionObject> farArea = far->getCollisionObject();
    std::shared_ptr<TWObject::ActivatorCollisionObject> nearArea = near->getCollisionObject();
    // The far switch's area already serves the far switch, so the near switch keeps its own area
    // and the far area keeps its activator.
    near->setCollisionObject(farArea);
    EXPECT_EQ(nearArea, near->getCollisionObject());
    EXPECT_EQ(far.get(), farArea->getActivator());
    EXPECT_EQ(std::weak_ptr<TWObject::Activator>(far).lock(), far->getSelfReference().lock());
}

TEST_F(SwitchTest, AZappedButtonRefusesZapsWhileOnAndEndsByItself) {
    // Zapper switches are not swapped by the fixture factory, so this one is fetched as the plain
    // class.
    std::shared_ptr<ZapperSwitch> sw = load<ZapperSwitch>("ZapperSwitch", "\t{SwitchType} {Button}\n", 1);
    ASSERT_TRUE(sw);
    // A static body at the switch that leads back to it.
    std::shared_ptr<Physics::PhysicsBody> body = sw->getSwitchBody();
    ASSERT_TRUE(body);
    EXPECT_EQ(static_cast<Physics::PhysicsParent*>(sw.get()), body->getParent());
    EXPECT_EQ(Vector2(200, 100), body->getPosition());
    EXPECT_EQ("zapBaseOff", spriteName(sw->getBaseLayerSprite()));

    // As the zapper reaches it: through the struck body's parent.
    TWWeapon::ZapperTarget* target = dynamic_cast<TWWeapon::ZapperTarget*>(body->getParent());
    ASSERT_TRUE(target);
    // The zap reaches the switch as a zapper would: through the struck body's parent, cast to the
    // target interface.
    ASSERT_TRUE(target->acceptsZap(body));
    target->zap(body);
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ("zapbuttonOn", spriteName(sw->getSymbolLayerSprite()));
    EXPECT_FALSE(target->acceptsZap(body));
    // The button was zapped before any step. The updates of steps 0 to 30 keep it on, and that of
    // step 31 ends it.
    level.step(31);
    EXPECT_TRUE(sw->isOn());
    level.step();
    EXPECT_FALSE(sw->isOn());
    // Once off, the button accepts zaps again.
    EXPECT_TRUE(sw->acceptsZap(body));
}

TEST_F(SwitchTest, ImpactsFlipAToggleSwitchEachTimeAndAPermanentOneOnlyOnce) {
    std::shared_ptr<ListeningImpactSwitch> sw = load<ListeningImpactSwitch>("ImpactSwitch");
    ASSERT_TRUE(sw && sw->getSwitchBody());
    // As a projectile or an explosion reaches it: through the struck body's
    // parent. Two impacts in one step: on and back off, each heard.
    TWWeapon::ImpactTarget* target = dynamic_cast<TWWeapon::ImpactTarget*>(sw->getSwitchBody()->getParent());
    ASSERT_TRUE(target);
    for (int i = 0; i < 2; ++i) {
        // A toggle switch accepts both impacts. The first turns it on and the second turns it off,
        // and each is heard.
        if (target->acceptsImpact(sw->getSwitchBody())) target->impact(sw->getSwitchBody());
    }
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ((std::vector<std::string>{"on", "off"}), sw->sounds);
    level.world->clear();

    sw = load<ListeningImpactSwitch>("ImpactSwitch", "\t{SwitchType} {Permanent}\n", 1);
    ASSERT_TRUE(sw);
    // After one impact, a permanent switch refuses further impacts. A direct second impact call
    // leaves it on and adds no second sound.
    sw->impact(sw->getSwitchBody());
    EXPECT_FALSE(sw->acceptsImpact(sw->getSwitchBody()));
    sw->impact(sw->getSwitchBody());
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(std::vector<std::string>{"on"}, sw->sounds);
}

// Types derived from the activator and impact switches make those switches;
// one derived from the zapper switch makes nothing, as does a switch type
// the factory does not know.
TEST_F(SwitchTest, TheFactoryGoesByTheTypeAndItsAncestors) {
    struct Row {
        const char* type;
        const char* made;
    };
    const Row rows[] = {{"ActivatorSwitch", "activator"}, {"TestActivatorSwitch", "activator"},
                        {"ImpactSwitch", "impact"},       {"TestImpactSwitch", "impact"},
                        {"ZapperSwitch", "zapper"},       {"TestZapperSwitch", "none"}};
    std::string text = "mapSize: (1024,768)\n";
    for (std::size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        // Each row's object gets id i plus 1 and its own x: 100, 200 and onward.
        text += std::string("type: {") + rows[i].type + "}\nobj: " + std::to_string(i + 1) + " < origin: (" +
                std::to_string(100 + 100 * i) + ",100) >\n";
    }
    level.load(text);
    for (std::size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        SCOPED_TRACE(rows[i].type);
        std::string kind = "none";
        // An object matching none of the three classes stays "none". The checks run in order, and
        // a later match replaces an earlier one.
        if (level.object<ActivatorSwitch>(i + 1)) kind = "activator";
        if (level.object<ImpactSwitch>(i + 1)) kind = "impact";
        if (level.object<ZapperSwitch>(i + 1)) kind = "zapper";
        EXPECT_EQ(rows[i].made, kind);
    }
}

}  // namespace
