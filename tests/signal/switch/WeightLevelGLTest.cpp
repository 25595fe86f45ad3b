// The story level of the plate in the real game: the game starts the level
// through its own request, a crate lands on the plate, and the frames before
// and after show the plate sunk and both gravity cores lit.
//
// Until the player can walk onto the plate, the crate stands in for it: a
// box body dropped into the running game's world.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameDisplay.h"
#include "game/play/GameLoop.h"
#include "game/shell/LevelObjectFactories.h"
#include "game/shell/TWMainLoop.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "graphics/opengl/Camera2D.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/fixture/KeplerBodyFixture.h"
#include "signal/switch/PressurePlate.h"
#include "support/GameFolderTest.h"
#include "support/LevelTestObjects.h"
#include "support/SavedScreenshot.h"

using namespace Project;
using Math::Vector2;

namespace {

// What the test reads of the level at one moment.
struct LevelState {
    bool found = false;
    bool plateOn = false;
    double plateY = 0;
    bool hangingLit = false;
    bool otherLit = false;
    Vector2 hangingCenter;
    // Where the cores are drawn, as fractions of the view.
    Vector2 hangingOnScreen;
    Vector2 otherOnScreen;
};

// The application loop with the level's script: start it, take a picture,
// drop the crate, take another picture, quit.
class WeightLevelLoop : public TWGame::TWMainLoop {
public:
    static const int startFrame = 2;
    static const int firstShotFrame = 30;
    static const int dropFrame = 32;
    static const int secondShotFrame = 120;

    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        ++frames;
        if (frames == startFrame) {
            Setting::SettingManager* settings = Setting::SettingManager::getInstance();
            settings->set("save.preferencePath", Setting::SettingValue(std::string("filePreferences0.ini")));
            Event::GlobalEventHandler::getInstance()->dispatchEvent(
                std::make_shared<Event::RequestStartLevelEvent>("level/story/weight.fhm"));
            inLevel = isInGame() && getGameLoop()->getMapPath() == "level/story/weight.fhm";
        }
        if (frames == firstShotFrame) {
            before = readState();
            requestGameScreenshot();
        }
        if (frames == dropFrame) dropCrate();
        if (frames == secondShotFrame) {
            after = readState();
            requestGameScreenshot();
        }
        if (frames == secondShotFrame + 2) quit();
        if (frames > 600) quit();
    }

    int frames = 0;
    bool inLevel = false;
    LevelState before;
    LevelState after;

private:
    void dropCrate() {
        crate = std::make_shared<LevelTest::TestBox>(LevelTest::TestBox::Setup());
        crate->position = Vector2(560, 200);
        getGameLoop()->getWorld()->addObject(crate, true);
    }

    // The plate and the cores, found through the bodies of the world.
    LevelState readState() const {
        LevelState state;
        const std::shared_ptr<World::GameWorld>& world = getGameLoop()->getWorld();
        const OpenGL::Camera2D& camera = *getGameLoop()->getDisplay()->getCamera();
        for (b2Body* body = world->getPhysicsWorld().getB2World()->GetBodyList(); body; body = body->GetNext()) {
            Physics::PhysicsBody* wrapper = Physics::physicsBodyOf(body);
            Physics::PhysicsParent* parent = wrapper ? wrapper->getParent() : nullptr;
            if (auto* plate = dynamic_cast<TWObject::PressurePlate*>(parent)) {
                state.found = true;
                state.plateOn = plate->isSignalOn();
                state.plateY = plate->getPlatePosition().y();
            } else if (auto* core = dynamic_cast<TWObject::KeplerBodyFixture*>(parent)) {
                if (core->getPosition().x() < 600) {
                    state.hangingLit = core->isActive();
                    state.hangingCenter = core->getCenter();
                    state.hangingOnScreen = camera.worldToView(core->getCenter());
                } else {
                    state.otherLit = core->isActive();
                    state.otherOnScreen = camera.worldToView(core->getCenter());
                }
            }
        }
        return state;
    }

    std::shared_ptr<LevelTest::TestBox> crate;
};

// The summed brightness of a square of the picture about a point given as
// fractions of the view.
long brightnessAbout(const SavedScreenshot& shot, const Vector2& fractions, int halfSize) {
    const int cx = static_cast<int>(fractions.x() * shot.width());
    const int cy = static_cast<int>((1.0 - fractions.y()) * shot.height());
    long sum = 0;
    for (int y = cy - halfSize; y <= cy + halfSize; ++y) {
        for (int x = cx - halfSize; x <= cx + halfSize; ++x) sum += shot.sum(x, y);
    }
    return sum;
}

class WeightLevelGLTest : public GameFolderTest {
protected:
    WeightLevelGLTest() : GameFolderTest("weight-level-gl-home") {}

    // What main does before it runs the loop, with a fade that is over at
    // once.
    void SetUp() override {
        GameFolderTest::SetUp();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        settings->set("render.screenFadeRate", Setting::SettingValue(1000.0));
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        factories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(factories);
        TWGame::registerLevelObjectFactories(*factories);
    }

    void TearDown() override {
        factories.reset();
        events.reset();
        settings.reset();
        GameFolderTest::TearDown();
    }

    std::string shot(int index) const {
        return home + "/Documents/ClockworkFloors/screenshots/" + std::to_string(index) + ".bmp";
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<TWMap::ObjectFactoryRegistry> factories;
};

TEST_F(WeightLevelGLTest, ACrateOnThePlateSinksItAndLightsBothCores) {
    WeightLevelLoop loop;
    loop.run();
    ASSERT_TRUE(loop.inLevel);
    ASSERT_TRUE(loop.before.found);
    EXPECT_FALSE(loop.before.plateOn);
    EXPECT_FALSE(loop.before.hangingLit);
    EXPECT_FALSE(loop.before.otherLit);

    ASSERT_TRUE(loop.after.found);
    EXPECT_TRUE(loop.after.plateOn);
    EXPECT_TRUE(loop.after.hangingLit);
    EXPECT_TRUE(loop.after.otherLit);
    EXPECT_NEAR(loop.before.plateY - 10.0, loop.after.plateY, 0.5);
    EXPECT_NEAR(loop.before.hangingCenter.y() - 10.0, loop.after.hangingCenter.y(), 0.5);

    // The pictures: each core is brighter once lit.
    SavedScreenshot first(shot(0));
    SavedScreenshot second(shot(1));
    ASSERT_TRUE(first.loaded());
    ASSERT_TRUE(second.loaded());
    const int half = 10;
    EXPECT_GT(brightnessAbout(second, loop.after.hangingOnScreen, half),
              brightnessAbout(first, loop.before.hangingOnScreen, half) * 11 / 10);
    EXPECT_GT(brightnessAbout(second, loop.after.otherOnScreen, half),
              brightnessAbout(first, loop.before.otherOnScreen, half) * 11 / 10);
}

}  // namespace
