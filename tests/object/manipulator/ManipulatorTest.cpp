// Manipulators loaded through the real level loader and fired by a scripted
// sender, acting on props made by the test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "foundation/property/StringProperty.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "level/parser/ParserTestSupport.h"
#include "object/ObjectFactories.h"
#include "object/PropertySettableMap.h"
#include "object/Teleportable.h"
#include "object/manipulator/ManipulatorFactory.h"
#include "object/manipulator/PropertySetter.h"
#include "signal/SignalFactories.h"
#include "signal/logic/SignalStatusSender.h"
#include "support/LevelObjectTestSupport.h"
#include "support/SignalTestSenders.h"

using namespace Project;
using SignalTest::ScriptedSender;
using Math::Vector2;

namespace {

const std::string fixtureDir = std::string(PROJECT_FIXTURE_DIR) + "/signal";

// A prop that can be moved and has a settable "Label".
class Prop : public World::WorldObject,
             public TWMap::SelfParsingObject,
             public TWObject::Teleportable,
             public TWObject::PropertySettableMap {
public:
    Prop() { addProperty(label); }
    void teleport(const Vector2& point) override {
        position = point;
        ++teleports;
    }
    std::shared_ptr<Property::StringProperty> label = std::make_shared<Property::StringProperty>("Label", "");
    Vector2 position;
    int teleports = 0;
};

class ManipulatorTest : public ::testing::Test {
protected:
    ManipulatorTest() : services(fixtureDir + "/bench.mpf") {
        services.settings->set("test.label", Setting::SettingValue(std::string("from settings")));
        TWSignal::registerSignalFactories(*services.factories);
        TWObject::registerObjectFactories(*services.factories);
        services.factories->setFactory("SignalStatusSender", [](const Map::MapObject&) {
            TWMap::CreatedObject created;
            created.object = std::make_shared<ScriptedSender>();
            return created;
        });
        services.factories->setFactory("Holdable", [this](const Map::MapObject& mapObject) {
            TWMap::CreatedObject created;
            props[mapObject.getId()] = std::make_shared<Prop>();
            created.object = props[mapObject.getId()];
            return created;
        });
        EXPECT_TRUE(ParserTest::readLevel(parser, fixtureDir + "/manipulators.fhm"));
        parser.buildWorld(*world.world);
    }

    ParserTest::LevelServices services;
    LevelObjectTest::SteppedWorld world;
    std::map<std::uint32_t, std::shared_ptr<Prop>> props;
    TWMap::TWMapParser parser;
};

TEST_F(ManipulatorTest, FireOncePerRisingEdge) {
    world.step();  // the signal is on in the first step: all fire
    EXPECT_EQ(Vector2(200, 100), props[0x10]->position);
    EXPECT_EQ(Vector2(500, 60), props[0x11]->position);
    EXPECT_EQ(Vector2(0, 0), props[0x12]->position);
    EXPECT_EQ(1, props[0x10]->teleports);

    // The flag decides how every text is taken: off, the default value and
    // the link's text are literal; on, they are the setting, live.
    EXPECT_EQ("test.label", props[0x10]->label->getValue());
    EXPECT_EQ("from settings", props[0x12]->label->getValue());
    EXPECT_EQ("from settings", props[0x11]->label->getValue());  // the second setter, listed later, wins

    services.settings->set("test.label", Setting::SettingValue(std::string("changed")));
    for (int i = 0; i < 9; ++i) world.step();
    // Held on in step 1 and off in 2-3, on again in 4-5: one more firing.
    for (std::uint32_t id : {0x10u, 0x11u, 0x12u}) EXPECT_EQ(2, props[id]->teleports) << id;
    EXPECT_EQ("changed", props[0x12]->label->getValue());
    EXPECT_EQ("test.label", props[0x10]->label->getValue());
}

TEST(ManipulatorFactory, MakesTheThreeKindsByExactName) {
    for (const char* name : {"Resetter", "Teleporter", "PropertySetter"}) {
        std::shared_ptr<Map::MapObject> object = LevelObjectTest::mapObject(name);
        ASSERT_TRUE(object) << name;
        EXPECT_TRUE(TWObject::createManipulator(*object)) << name;
    }
    EXPECT_FALSE(TWObject::createManipulator(*LevelObjectTest::mapObject("ORGate")));
}

}  // namespace
