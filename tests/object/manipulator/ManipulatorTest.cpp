// Manipulators loaded through the real level loader and fired by a test
// sender, acting on props made by the test.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/property/StringProperty.h"
#include "level/map/MapObject.h"
#include "object/ObjectFactories.h"
#include "object/PropertySettableMap.h"
#include "object/Teleportable.h"
#include "object/manipulator/ManipulatorFactory.h"
#include "support/HeadlessLevel.h"
#include "support/LevelObjectTestSupport.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using Math::Vector2;

namespace {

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
    ManipulatorTest() {
        level.set("test.label", std::string("from settings"));
        level.useLayerFactories(&TWObject::registerObjectFactories, {"Manipulator"});
        level.setFactory("SignalComponent", LevelTest::makes<LevelTest::ScriptedSender>());
        level.setFactory("Holdable", LevelTest::makes<Prop>());
        std::ifstream in(std::string(PROJECT_FIXTURE_DIR) + "/signal/manipulators.fhm");
        std::stringstream text;
        text << in.rdbuf();
        level.load(text.str());
    }

    std::shared_ptr<Prop> prop(std::uint32_t id) const { return level.object<Prop>(id); }
    // The sender's signal in each step: rising edges in steps 0 and 4.
    void run(const std::string& script) {
        for (char on : script) {
            level.object<LevelTest::ScriptedSender>(1)->on = on == '1';
            level.step();
        }
    }

    HeadlessLevel level;
};

TEST_F(ManipulatorTest, FireOncePerRisingEdge) {
    run("1");  // the signal is on in the first step: all fire
    EXPECT_EQ(Vector2(200, 100), prop(0x10)->position);
    EXPECT_EQ(Vector2(500, 60), prop(0x11)->position);
    EXPECT_EQ(Vector2(0, 0), prop(0x12)->position);
    EXPECT_EQ(1, prop(0x10)->teleports);

    // The flag decides how every text is taken: off, the default value and
    // the link's text are literal; on, they are the setting, live.
    EXPECT_EQ("test.label", prop(0x10)->label->getValue());
    EXPECT_EQ("from settings", prop(0x12)->label->getValue());
    EXPECT_EQ("from settings", prop(0x11)->label->getValue());  // the second setter, listed later, wins

    level.set("test.label", std::string("changed"));
    run("100110000");
    // Held on in step 1 and off in 2-3, on again in 4-5: one more firing.
    for (std::uint32_t id : {0x10u, 0x11u, 0x12u}) EXPECT_EQ(2, prop(id)->teleports) << id;
    EXPECT_EQ("changed", prop(0x12)->label->getValue());
    EXPECT_EQ("test.label", prop(0x10)->label->getValue());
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
