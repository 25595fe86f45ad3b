#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/signal/SignalConnection.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/ShapeListRenderable.h"
#include "level/map/SignalParser.h"
#include "signal/logic/SignalDisplayFactory.h"
#include "signal/logic/SignalLED.h"
#include "support/HeadlessLevel.h"
#include "support/LevelObjectTestSupport.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using Lever = LevelTest::ScriptedSender;

namespace {

// The resources and settings an LED reads, with a looks list of three
// entries for the game's "SignalLED" type ("signal/ledGreen").
class SignalLEDTest : public ::testing::Test {
protected:
    SignalLEDTest() {
        level.set("render.backObjectDepth", 7.5);
        auto looks = std::make_shared<Resource::ResourcePathArray>("signal/ledGreen");
        for (const char* name : {"test/ledOff", "test/ledOn", "test/ledUnused"}) {
            looks->pushBack(name);
            auto shapes = std::make_shared<Spatial::ShapeList>(name);
            shapes->addShape(Spatial::Circle(Math::Vector2(0, 0), name == std::string("test/ledOn") ? 12 : 8), "lamp");
            level.resources->getResourceMap(Resource::shapeListType)->add(shapes, true);
        }
        level.resources->getResourceMap(Resource::pathArrayType)->add(looks, true);
    }

    // An LED of the type made and parsed as the loader does, at (100, 50).
    std::shared_ptr<TWRender::SignalLED> makeLED(const std::string& typeName) {
        std::shared_ptr<Map::MapObject> object = LevelObjectTest::mapObject(typeName, {}, 9);
        object->setPosition(Math::Vector2(100, 50));
        std::shared_ptr<TWRender::SignalDisplay> display = TWRender::createSignalDisplay(*object);
        LevelObjectTest::parse(display, *object, level.world.get(), &signals);
        return std::dynamic_pointer_cast<TWRender::SignalLED>(display);
    }

    // The renderables the world offers in a frame.
    std::vector<Render::BaseRenderable*> drawn() {
        Render::RenderLayerRegistry registry;
        level.world->submitRenderables(registry);
        std::vector<Render::BaseRenderable*> result;
        for (const auto& entry : registry.getLayer(Render::RenderState::renderLayer)) result.push_back(entry.second.get());
        return result;
    }

    HeadlessLevel level;
    TWMap::SignalParser signals;
};

TEST_F(SignalLEDTest, ShowsTheOnLookWhileEitherSenderIsOn) {
    std::shared_ptr<TWRender::SignalLED> led = makeLED("SignalLED");
    ASSERT_TRUE(led);
    EXPECT_EQ(led, signals.findReceiver(9, ""));
    auto off = std::dynamic_pointer_cast<Render::ShapeListRenderable>(led->getOffRenderable());
    auto on = std::dynamic_pointer_cast<Render::ShapeListRenderable>(led->getOnRenderable());
    ASSERT_TRUE(off && on);
    // The first two looks of the list, placed at the LED at the back depth.
    ASSERT_EQ(1u, on->getEntries().size());
    EXPECT_EQ(Math::Vector2(100, 50), on->getEntries().get(0).shape->getCenter());
    EXPECT_EQ(12.0, on->getEntries().get(0).shape->getMaxX() - 100.0);
    EXPECT_EQ(7.5, off->getDepth());

    // Without senders: the off look.
    EXPECT_EQ(std::vector<Render::BaseRenderable*>{off.get()}, drawn());
    auto first = std::make_shared<Lever>();
    auto second = std::make_shared<Lever>();
    TWSignal::connectSignal(first, led);
    TWSignal::connectSignal(second, led);
    for (Lever* lever : {first.get(), second.get()}) {
        lever->on = true;
        EXPECT_EQ(std::vector<Render::BaseRenderable*>{on.get()}, drawn());
        lever->on = false;
    }
    EXPECT_EQ(std::vector<Render::BaseRenderable*>{off.get()}, drawn());
}

// A type whose looks list is missing leaves the LED invisible, but it is
// still an input that links reach.
TEST_F(SignalLEDTest, MissingLooksLeaveItInvisibleButWired) {
    std::shared_ptr<TWRender::SignalLED> led = makeLED("SignalLEDAlt");
    ASSERT_TRUE(led);
    EXPECT_FALSE(led->getOffRenderable());
    EXPECT_EQ(led, signals.findReceiver(9, ""));
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
