// The story level of the plate in the real game: the player runs onto the
// plate with the arrow key and stands on it. Frames drawn before and after
// show the wall light and its wire lit, the plate sunk and both gravity
// cores lit; both frames are kept as screenshots in the test's home folder.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameDisplay.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "graphics/opengl/Camera2D.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/ObjectFactories.h"
#include "object/fixture/KeplerBodyFixture.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerObjectRegistration.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/SignalFactories.h"
#include "signal/switch/PressurePlate.h"
#include "support/GameFolderTest.h"
#include "weapon/effect/StaticCollisionRenderable.h"

using namespace Project;
using Math::Vector2;

namespace {

struct Pixel {
    int r, g, b;
};

bool green(const Pixel& p) { return p.g > p.r + 60 && p.g > p.b + 60; }
int brightness(const Pixel& p) { return p.r + p.g + p.b; }

// One drawn frame, read back from the colour buffer, with the camera where
// the game put it.
class Screenshot {
public:
    explicit Screenshot(TWGame::GameLoop& game) : width(Input::screenWidth()), height(Input::screenHeight()) {
        game.render();
        const OpenGL::Camera2D& camera = *game.getDisplay()->getCamera();
        center = camera.getCenter();
        viewWidth = camera.getViewWidth();
        viewHeight = camera.getViewHeight();
        pixels.resize(static_cast<std::size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }

    // The pixel at a point of the level.
    Pixel at(const Vector2& point) const {
        const int px = static_cast<int>((point.x() - center.x()) / viewWidth * width + width / 2.0);
        const int py = static_cast<int>((point.y() - center.y()) / viewHeight * height + height / 2.0);
        if (px < 0 || py < 0 || px >= width || py >= height) return Pixel{-1, -1, -1};
        const std::size_t i = (static_cast<std::size_t>(py) * width + px) * 3;
        return Pixel{pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // The summed brightness of the pixels within a few world units of a point.
    long brightnessAbout(const Vector2& point, double radius) const {
        long sum = 0;
        for (double dy = -radius; dy <= radius; dy += 2.0) {
            for (double dx = -radius; dx <= radius; dx += 2.0) sum += brightness(at(point + Vector2(dx, dy)));
        }
        return sum;
    }

    // Written as a BMP, rows flipped to SDL's top-down order.
    void save(const std::string& path) const {
        SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0xFF, 0xFF00, 0xFF0000, 0);
        if (!surface) return;
        SDL_LockSurface(surface);
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = pixels.data() + static_cast<std::size_t>(height - 1 - y) * width * 3;
            std::copy(row, row + width * 3, static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
        }
        SDL_UnlockSurface(surface);
        SDL_SaveBMP(surface, path.c_str());
        SDL_FreeSurface(surface);
    }

private:
    int width;
    int height;
    Vector2 center;
    double viewWidth = 0.0;
    double viewHeight = 0.0;
    std::vector<unsigned char> pixels;
};

// What the test reads of the level at one moment, through the world's bodies.
struct LevelState {
    bool found = false;
    bool plateOn = false;
    bool plateLocked = false;
    double plateY = 0;
    bool hangingLit = false;
    bool otherLit = false;
    Vector2 hangingCenter;
    Vector2 otherCenter;
};

LevelState readState(World::GameWorld& world) {
    LevelState state;
    for (b2Body* body = world.getPhysicsWorld().getB2World()->GetBodyList(); body; body = body->GetNext()) {
        Physics::PhysicsBody* wrapper = Physics::physicsBodyOf(body);
        Physics::PhysicsParent* parent = wrapper ? wrapper->getParent() : nullptr;
        if (auto* plate = dynamic_cast<TWObject::PressurePlate*>(parent)) {
            state.found = true;
            state.plateOn = plate->isSignalOn();
            state.plateLocked = plate->isLocked();
            state.plateY = plate->getPlatePosition().y();
        } else if (auto* core = dynamic_cast<TWObject::KeplerBodyFixture*>(parent)) {
            if (core->getPosition().x() < 600) {
                state.hangingLit = core->isActive();
                state.hangingCenter = core->getCenter();
            } else {
                state.otherLit = core->isActive();
                state.otherCenter = core->getCenter();
            }
        }
    }
    return state;
}

class WeightLevelGLTest : public GameFolderTest {
protected:
    WeightLevelGLTest() : GameFolderTest("weight-level-gl-home") {}

    // What the entry point does before it runs a level.
    void SetUp() override {
        GameFolderTest::SetUp();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        factories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(factories);
        TWRender::registerStaticCollisionRenderable(*factories);
        TWSignal::registerSignalFactories(*factories);
        TWObject::registerObjectFactories(*factories);
        TWPlayer::registerPlayerObjects(*factories);
        mainLoop.reset(new TWGame::TWMainLoop());
        ASSERT_TRUE(mainLoop->initialize());
        game = mainLoop->getGameLoop().get();
        ASSERT_TRUE(game->loadLevel("level/story/weight.fhm"));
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

    void frames(int count) {
        for (int i = 0; i < count; ++i) game->update(Timing::Time(17));
    }

    void key(SDLKey symbol, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    // The screenshots stay in the temporary folder after the test, for a
    // reviewer to look at.
    static std::string shotPath(const std::string& name) {
        return (std::filesystem::temp_directory_path() / ("weight-level-" + name + ".bmp")).string();
    }

    Vector2 playerPosition() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject()->getPosition();
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<TWMap::ObjectFactoryRegistry> factories;
    std::unique_ptr<TWGame::TWMainLoop> mainLoop;
    TWGame::GameLoop* game = nullptr;
};

// The plate spans x 512 to 608; the player starts at x 320 and runs right
// until it is over the plate's left half, then lets go and slides to a stop.
TEST_F(WeightLevelGLTest, ThePlayerStandingOnThePlateLightsTheWallLightItsWireAndBothCores) {
    const Vector2 led(720, 192);
    const Vector2 wireCorner(720, 64);
    frames(30);
    const LevelState before = readState(*game->getWorld());
    const Screenshot first(*game);
    first.save(shotPath("before"));

    key(SDLK_RIGHT, true);
    for (int i = 0; i < 200 && playerPosition().x() < 525.0; ++i) frames(1);
    key(SDLK_RIGHT, false);
    frames(90);
    const Vector2 standing = playerPosition();
    const LevelState after = readState(*game->getWorld());
    const Screenshot second(*game);
    second.save(shotPath("after"));

    ASSERT_TRUE(before.found);
    EXPECT_FALSE(before.plateOn);
    EXPECT_FALSE(before.hangingLit);
    EXPECT_FALSE(before.otherLit);
    EXPECT_FALSE(green(first.at(led)));

    // The player stands on the plate, which sank its full travel and locked.
    EXPECT_GT(standing.x(), 512.0);
    EXPECT_LT(standing.x(), 608.0);
    EXPECT_TRUE(after.plateOn);
    EXPECT_TRUE(after.plateLocked);
    EXPECT_NEAR(before.plateY - 10.0, after.plateY, 0.5);
    EXPECT_TRUE(after.hangingLit);
    EXPECT_TRUE(after.otherLit);
    EXPECT_NEAR(before.hangingCenter.y() - 10.0, after.hangingCenter.y(), 0.5);

    // The pictures: the light turned green, the wire's dots lit, and each
    // core is brighter once lit.
    EXPECT_TRUE(green(second.at(led)));
    EXPECT_GT(second.brightnessAbout(wireCorner, 6.0), first.brightnessAbout(wireCorner, 6.0) * 11 / 10);
    EXPECT_GT(second.brightnessAbout(after.hangingCenter, 10.0),
              first.brightnessAbout(before.hangingCenter, 10.0) * 11 / 10);
    EXPECT_GT(second.brightnessAbout(after.otherCenter, 10.0),
              first.brightnessAbout(before.otherCenter, 10.0) * 11 / 10);
}

}  // namespace
