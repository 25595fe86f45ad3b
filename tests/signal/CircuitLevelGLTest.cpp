// The story level "Circuit" in the real game under a display: its logic runs
// on its own, and its lights and wires change as it does.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameDisplay.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "gameworld/GameWorld.h"
#include "graphics/opengl/Camera2D.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/ObjectFactories.h"
#include "signal/SignalFactories.h"
#include "support/GameFolderTest.h"
#include "weapon/effect/StaticCollisionRenderable.h"

using namespace Project;

namespace {

struct Pixel {
    int r, g, b;
};

// One drawn frame, read back from the colour buffer.
class Screenshot {
public:
    explicit Screenshot(TWGame::GameLoop& game) : width(Input::screenWidth()), height(Input::screenHeight()) {
        // The camera would follow the player; the circuit is watched from
        // the middle of the room.
        OpenGL::Camera2D& camera = *game.getDisplay()->getCamera();
        camera.setCenter(Math::Vector2(640, 384));
        game.render();
        center = camera.getCenter();
        viewWidth = camera.getViewWidth();
        viewHeight = camera.getViewHeight();
        pixels.resize(static_cast<std::size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }
    // The pixel at a point of the level, seen through the game's camera.
    Pixel at(const TWGame::GameLoop&, double x, double y) const {
        const int px = static_cast<int>((x - center.x()) / viewWidth * width + width / 2.0);
        const int py = static_cast<int>((y - center.y()) / viewHeight * height + height / 2.0);
        if (px < 0 || py < 0 || px >= width || py >= height) return Pixel{-1, -1, -1};
        const std::size_t i = (static_cast<std::size_t>(py) * width + px) * 3;
        return Pixel{pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    long differingPixels(const Screenshot& other) const {
        long count = 0;
        for (std::size_t i = 0; i + 2 < pixels.size() && i + 2 < other.pixels.size(); i += 3) {
            count += pixels[i] != other.pixels[i] || pixels[i + 1] != other.pixels[i + 1] ||
                     pixels[i + 2] != other.pixels[i + 2];
        }
        return count;
    }

private:
    int width;
    int height;
    Math::Vector2 center;
    double viewWidth = 0.0;
    double viewHeight = 0.0;
    std::vector<unsigned char> pixels;
};

bool green(const Pixel& p) { return p.g > p.r + 60 && p.g > p.b + 60; }
bool red(const Pixel& p) { return p.r > p.g + 60 && p.r > p.b + 60; }

class CircuitLevelGLTest : public GameFolderTest {
protected:
    CircuitLevelGLTest() : GameFolderTest("circuit-gl-home") {}

    void SetUp() override {
        GameFolderTest::SetUp();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        // The level objects come from the factories the entry point registers.
        factories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(factories);
        TWRender::registerStaticCollisionRenderable(*factories);
        TWSignal::registerSignalFactories(*factories);
        TWObject::registerObjectFactories(*factories);
        mainLoop.reset(new TWGame::TWMainLoop());
        ASSERT_TRUE(mainLoop->initialize());
        game = mainLoop->getGameLoop().get();
        ASSERT_TRUE(game->loadLevel("level/story/circuit.fhm"));
        game->start();
    }

    void TearDown() override {
        if (mainLoop) mainLoop->shutdown();
        mainLoop.reset();
        factories.reset();
        events.reset();
        settings.reset();
        GameFolderTest::TearDown();
    }

    // Frames of one world step each, until the world has run that many.
    void runToStep(int steps) {
        while (static_cast<int>(game->getWorld()->getTime().getMilliseconds()) < steps * 17) {
            game->update(Timing::Time(17));
        }
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<TWMap::ObjectFactoryRegistry> factories;
    std::unique_ptr<TWGame::TWMainLoop> mainLoop;
    TWGame::GameLoop* game = nullptr;
};

// The oscillator is on for steps 0-19, 60-79, ... and the delay repeats it
// 60 steps later; the NOT gate shows the delay inverted. At step 70 the
// oscillator's and the delay's green lights are lit and the NOT gate's red
// one dark; at step 100 the other way round; the wires change with them.
TEST_F(CircuitLevelGLTest, LightsAndWiresFollowTheRunningCircuit) {
    runToStep(70);
    Screenshot lit(*game);
    runToStep(100);
    Screenshot dark(*game);

    EXPECT_TRUE(green(lit.at(*game, 240, 420)));
    EXPECT_TRUE(green(lit.at(*game, 592, 420)));
    EXPECT_FALSE(red(lit.at(*game, 944, 300)));
    EXPECT_FALSE(green(dark.at(*game, 240, 420)));
    EXPECT_FALSE(green(dark.at(*game, 592, 420)));
    EXPECT_TRUE(red(dark.at(*game, 944, 300)));
    // The timer runs through both (a second from each rising edge).
    EXPECT_TRUE(green(lit.at(*game, 592, 180)));
    EXPECT_TRUE(green(dark.at(*game, 592, 180)));
    // Lights and dots together: far more than a few stray pixels.
    EXPECT_GT(lit.differingPixels(dark), 1000);
}

}  // namespace
