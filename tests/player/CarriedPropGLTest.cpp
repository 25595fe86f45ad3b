// A carried prop in the real game under a display is drawn in front of what
// it is carried against: a small level whose wall colour covers the room
// behind the player like a wall does (drawn at the walls' depth, which is
// also the player's), with a crate by the start. Standing, the crate is
// hidden behind that wall colour; carried, it shows in front of it and of
// the player holding it; set down, it is drawn behind it again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/setting/SettingManager.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "object/Activator.h"
#include "object/prop/PlainHoldable.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerControl.h"
#include "player/PlayerGameGLTest.h"
#include "player/PlayerRenderable.h"
#include "support/GameScreenshot.h"

using namespace Project;

namespace {

// A floor, the player at (160,64), a crate at (224,54), and a block of wall
// colour from (96,32) to (480,256) that nothing collides with, over both.
const char* const level = R"(profileName: {ClockworkFloors}
mapProperty: {Name} {Carry}
mapProperty: {WallColor} < main: #3050d0ff >
mapProperty: {AmbientLight} #ffffffff
mapSize: (1024,512)
grid: < cellHeight: 32 cellWidth: 32 origin: (0,0) >
bgColor: #101010ff

type: {StaticColWall}
obj: 1 < shape: < point: (0,0) point: (1024,32) shape: {abox} > >
type: {PlayerStart}
obj: 10 < origin: (160,64) >
type: {LevelFinishZone}
obj: 20 < shape: < point: (928,32) point: (1024,160) shape: {abox} > >
type: {Crate}
obj: 30 < origin: (224,54) >
type: {WallColor}
obj: 100 < shape: < point: (0,0) point: (1024,32) shape: {abox} > >
obj: 101 < shape: < point: (96,32) point: (480,256) shape: {abox} > >
)";

class CarriedPropGLTest : public PlayerGameGLTest {
protected:
    CarriedPropGLTest()
        : PlayerGameGLTest("carried-prop-gl-home"),
          shotFolder((std::filesystem::current_path() / "screenshots" / "player").string()) {}

    void SetUp() override {
        PlayerGameGLTest::SetUp();
        if (HasFatalFailure()) return;
        const std::string path = home + "/carry.fhm";
        std::ofstream(path) << level;
        ASSERT_TRUE(game->loadLevel(path));
        game->start();
        mouse(0.95);  // looking right
        frames(60);
    }

    std::shared_ptr<TWPlayer::PlayerControl> control() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    }

    // The wall colour's blue, and the crate's warm wood.
    static bool isWallColour(const ScreenPixel& p) { return p.b > p.r + 60; }
    static bool isWood(const ScreenPixel& p) { return p.r > p.b + 20; }

    const std::string shotFolder;
};

TEST_F(CarriedPropGLTest, ACarriedCrateIsDrawnInFrontOfTheWallAndThePlayerAndBehindOnceSetDown) {
    std::shared_ptr<TWObject::Activator> target = control()->getActivationTarget();
    ASSERT_TRUE(target);
    auto crate = std::dynamic_pointer_cast<TWObject::PlainHoldable>(target);
    ASSERT_TRUE(crate && crate->getSpriteRenderable());
    Render::RenderState& drawn = crate->getSpriteRenderable()->getRenderState();
    const double ownDepth = drawn.getDepth();
    std::filesystem::create_directories(shotFolder);
    {
        const GameScreenshot standing(*game, crate->getPosition());
        standing.save(shotFolder + "/crate-standing.bmp");
        EXPECT_TRUE(isWallColour(standing.at(crate->getPosition())));
    }

    press(SDLK_e);
    frames(20);
    ASSERT_TRUE(crate->isHeld());
    // In front of the player, drawn at depth 0 like the walls.
    std::shared_ptr<TWPlayer::PlayerAnimState> anim = TWPlayer::GlobalPlayerManager::getInstance()->getPlayerAnimState();
    ASSERT_TRUE(anim && anim->getRenderable());
    EXPECT_LT(drawn.getDepth(), anim->getRenderable()->getRenderState().getDepth());
    {
        const GameScreenshot carried(*game, crate->getPosition());
        carried.save(shotFolder + "/crate-carried.bmp");
        long wood = 0;
        for (double dy = -16.0; dy <= 16.0; dy += 4.0) {
            for (double dx = -16.0; dx <= 16.0; dx += 4.0) {
                wood += isWood(carried.at(crate->getPosition().x() + dx, crate->getPosition().y() + dy));
            }
        }
        EXPECT_GT(wood, 9 * 9 * 8 / 10);
    }

    // Set down, where it was drawn before.
    press(SDLK_e);
    frames(60);
    ASSERT_FALSE(crate->isHeld());
    EXPECT_DOUBLE_EQ(ownDepth, drawn.getDepth());
    const GameScreenshot down(*game, crate->getPosition());
    down.save(shotFolder + "/crate-set-down.bmp");
    EXPECT_TRUE(isWallColour(down.at(crate->getPosition())));
}

}  // namespace
