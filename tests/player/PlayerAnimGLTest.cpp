// The real game under a display: the player is drawn from its animated
// pose. The figure's pixels are the difference between a frame drawn with
// the player and the same frame drawn without; the test looks at them
// standing, running (the legs move between frames), in the air, and facing
// the mouse on either side. The frames are also written as screenshots
// (player-*.bmp in player-anim-screenshots under the temporary folder) for
// a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "game/play/GameDisplay.h"
#include "graphics/opengl/Camera2D.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerControl.h"
#include "player/PlayerGameGLTest.h"
#include "player/PlayerRenderable.h"

using namespace Project;

namespace {

// The player's pixels in a frame: a box of the screen around the body and,
// in it, which pixels the player changed and their colours.
struct Figure {
    int left = 0, bottom = 0, width = 0, height = 0;
    std::vector<bool> mask;
    std::vector<unsigned char> rgb;
    std::vector<unsigned char> frame;
    int frameWidth = 0, frameHeight = 0;

    size_t count() const { return static_cast<size_t>(std::count(mask.begin(), mask.end(), true)); }
    // Changed pixels in the rows from fromRow (inclusive) to toRow.
    size_t countRows(int fromRow, int toRow) const {
        size_t n = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < width; ++x) n += mask[y * width + x];
        return n;
    }
};

class PlayerAnimGLTest : public PlayerGameGLTest {
protected:
    PlayerAnimGLTest() : PlayerGameGLTest("player-anim-gl-home") {}

    void SetUp() override {
        PlayerGameGLTest::SetUp();
        ASSERT_TRUE(game->loadLevel("level/story/lobby.fhm"));
        game->start();
        mouse(0.75);
        frames(40);
        ASSERT_TRUE(player()->isOnGround());
    }

    std::shared_ptr<TWPlayer::PlayerAnimState> anim() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerAnimState();
    }

    // The frame as drawn now, with and without the player, around the body
    // (40 by 70 world units, the figure standing about 58 tall).
    Figure figure() {
        const std::vector<unsigned char> with = screenshot();
        auto renderable = anim()->getRenderable();
        renderable->getRenderState().setVisible(false);
        const std::vector<unsigned char> without = screenshot();
        renderable->getRenderState().setVisible(true);

        Figure f;
        f.frame = with;
        f.frameWidth = Input::screenWidth();
        f.frameHeight = Input::screenHeight();
        const OpenGL::Camera2D& camera = *game->getDisplay()->getCamera();
        const Math::Vector2 body = player()->getPosition();
        const Math::Vector2 low = camera.worldToView(body + Math::Vector2(-40, -35));
        const Math::Vector2 high = camera.worldToView(body + Math::Vector2(40, 35));
        f.left = std::max(0, static_cast<int>(low.x() * f.frameWidth));
        f.bottom = std::max(0, static_cast<int>(low.y() * f.frameHeight));
        f.width = std::min(f.frameWidth, static_cast<int>(high.x() * f.frameWidth)) - f.left;
        f.height = std::min(f.frameHeight, static_cast<int>(high.y() * f.frameHeight)) - f.bottom;
        f.mask.assign(static_cast<size_t>(std::max(0, f.width * f.height)), false);
        f.rgb.assign(f.mask.size() * 3, 0);
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                const size_t at = (static_cast<size_t>(f.bottom + y) * f.frameWidth + f.left + x) * 3;
                const size_t i = static_cast<size_t>(y) * f.width + x;
                f.mask[i] = with[at] != without[at] || with[at + 1] != without[at + 1] || with[at + 2] != without[at + 2];
                for (int c = 0; c < 3; ++c) f.rgb[i * 3 + c] = with[at + c];
            }
        }
        return f;
    }

    // How far the hair lies behind the face, in pixels: the mean column of
    // the hair's orange minus that of the skin among the figure's pixels
    // (negative: the hair is on the left, the player faces right).
    static double hairBehindFace(const Figure& f) {
        double hair = 0, skin = 0;
        int hairCount = 0, skinCount = 0;
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                const size_t i = static_cast<size_t>(y) * f.width + x;
                if (!f.mask[i]) continue;
                const int r = f.rgb[i * 3], g = f.rgb[i * 3 + 1], b = f.rgb[i * 3 + 2];
                if (r > 120 && r - g > 90 && g - b > 30) {
                    hair += x;
                    ++hairCount;
                } else if (r > 150 && r > g && g > b && r - g < 70 && b > 80) {
                    skin += x;
                    ++skinCount;
                }
            }
        }
        EXPECT_GT(hairCount, 10);
        EXPECT_GT(skinCount, 10);
        return hairCount && skinCount ? hair / hairCount - skin / skinCount : 0.0;
    }

    static void save(const Figure& f, const std::string& name) {
        SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, f.frameWidth, f.frameHeight, 24, 0x0000ff,
                                                    0x00ff00, 0xff0000, 0);
        if (!surface) return;
        for (int y = 0; y < f.frameHeight; ++y) {
            const unsigned char* row = &f.frame[static_cast<size_t>(f.frameHeight - 1 - y) * f.frameWidth * 3];
            std::copy(row, row + f.frameWidth * 3, static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
        }
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(error) / "player-anim-screenshots";
        std::filesystem::create_directories(folder, error);
        SDL_SaveBMP(surface, (folder / ("player-" + name + ".bmp")).string().c_str());
        SDL_FreeSurface(surface);
    }

};

TEST_F(PlayerAnimGLTest, ThePlayerIsDrawnStandingRunningJumpingAndFacingTheMouse) {
    // Standing: a figure about 58 world units tall, facing the mouse on
    // the right, so the ponytail hangs on the left.
    const Figure standing = figure();
    save(standing, "standing");
    EXPECT_EQ(TWPlayer::PlayerAnimState::Standing, anim()->getLegState());
    ASSERT_GT(standing.count(), 300u);
    EXPECT_GT(standing.countRows(0, standing.height / 2), 50u);  // legs
    EXPECT_LT(hairBehindFace(standing), -1.0);

    // Facing left as the mouse crosses the player.
    mouse(0.25);
    frames(10);
    const Figure left = figure();
    save(left, "facing-left");
    EXPECT_GT(hairBehindFace(left), 1.0);
    mouse(0.75);
    frames(10);
    EXPECT_LT(hairBehindFace(figure()), -1.0);

    // Running: the legs differ from frame to frame.
    key(SDLK_RIGHT, true);
    frames(20);
    const Figure run1 = figure();
    frames(7);
    const Figure run2 = figure();
    save(run1, "running-1");
    save(run2, "running-2");
    EXPECT_EQ(TWPlayer::PlayerAnimState::RunningForward, anim()->getLegState());
    ASSERT_EQ(run1.mask.size(), run2.mask.size());
    size_t legsDiffer = 0;
    for (int y = 0; y < std::min(run1.height, run2.height) / 2; ++y)
        for (int x = 0; x < std::min(run1.width, run2.width); ++x)
            legsDiffer += run1.mask[y * run1.width + x] != run2.mask[y * run2.width + x];
    EXPECT_GT(legsDiffer, 30u);
    key(SDLK_RIGHT, false);
    frames(20);

    // In the air: the jump animation.
    key(SDLK_UP, true);
    frames(12);
    key(SDLK_UP, false);
    ASSERT_FALSE(player()->isOnGround());
    const Figure air = figure();
    save(air, "in-the-air");
    EXPECT_EQ(TWPlayer::PlayerAnimState::Airborne, anim()->getLegState());
    EXPECT_GT(air.count(), 300u);
}

// With "player.drawDebug" the activation box and the activation point are
// outlined in white, with no weapon in hand too; without a weapon there is
// no red mark.
TEST_F(PlayerAnimGLTest, TheDebugDrawingOutlinesTheActivationBoxWithoutAWeapon) {
    ASSERT_FALSE(TWPlayer::GlobalPlayerManager::getInstance()->getPlayerWeaponState()->getActiveWeapon());
    const std::vector<unsigned char> plain = screenshot();
    Setting::SettingManager::getInstance()->set("player.drawDebug", Setting::SettingValue(1));
    const std::vector<unsigned char> debug = screenshot();
    const int width = Input::screenWidth();
    const int height = Input::screenHeight();
    const OpenGL::Camera2D& camera = *game->getDisplay()->getCamera();
    // Changed pixels within two of a world point, and whether any is red.
    auto changedNear = [&](const Math::Vector2& point, bool* red) {
        const Math::Vector2 view = camera.worldToView(point);
        const int px = static_cast<int>(view.x() * width), py = static_cast<int>(view.y() * height);
        int changed = 0;
        for (int y = py - 2; y <= py + 2; ++y) {
            for (int x = px - 2; x <= px + 2; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const size_t at = (static_cast<size_t>(y) * width + x) * 3;
                if (debug[at] == plain[at] && debug[at + 1] == plain[at + 1] && debug[at + 2] == plain[at + 2]) continue;
                ++changed;
                if (red && debug[at] > 2 * debug[at + 1] + 20) *red = true;
            }
        }
        return changed;
    };
    std::shared_ptr<TWPlayer::PlayerControl> control =
        TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    const Spatial::AlignedBox2D box = control->getActivationBox();
    ASSERT_GT(box.getMaxX() - box.getMinX(), 8.0);
    bool red = false;
    EXPECT_GT(changedNear(Math::Vector2(box.getMinX(), box.getCenter().y()), &red), 0);
    EXPECT_GT(changedNear(Math::Vector2(box.getMaxX(), box.getCenter().y()), &red), 0);
    EXPECT_GT(changedNear(Math::Vector2(box.getCenter().x(), box.getMaxY()), &red), 0);
    EXPECT_GT(changedNear(control->getActivationPoint() + Math::Vector2(16, 0), &red), 0);
    EXPECT_FALSE(red);
    size_t reds = 0;
    for (size_t at = 0; at < debug.size(); at += 3) {
        const bool changed = debug[at] != plain[at] || debug[at + 1] != plain[at + 1] || debug[at + 2] != plain[at + 2];
        if (changed && debug[at] > 2 * debug[at + 1] + 20) ++reds;
    }
    EXPECT_EQ(0u, reds);
    Setting::SettingManager::getInstance()->set("player.drawDebug", Setting::SettingValue(0));
}

}  // namespace
