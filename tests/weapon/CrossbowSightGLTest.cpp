// The real game under a display: the story level Orbit. The player takes a
// kepler crossbow from its stand, aims it up and back, past the kepler body
// hanging over the shelf's end, and draws it fully; the sight's predicted
// path bends toward the body, and the frame shows the bent path where a
// straight one would not be.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/math/Vector2.h"
#include "game/play/GlobalMessageManager.h"
#include "object/target/KeplerBodyManager.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"
#include "weapon/Crossbow.h"
#include "weapon/CrossbowLaserSight.h"

using namespace Project;
using Math::Vector2;

namespace {

// The kepler body of the level.
const Vector2 body(416, 512);

class CrossbowSightGLTest : public StoryLevelGLTest {
protected:
    CrossbowSightGLTest() : StoryLevelGLTest("crossbow-gl-home", "level/story/orbit.fhm") {}

    void button(int sdlButton, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = static_cast<Uint8>(sdlButton);
        Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    void tap(SDLKey symbol) {
        key(symbol, true);
        frames(2);
        key(symbol, false);
        frames(2);
    }

    // Whether the sight's red shows within a few pixels of the point.
    static bool redNear(const GameScreenshot& shot, const Vector2& point) {
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                if (isRed(shot.at(point.x() + dx, point.y() + dy))) return true;
            }
        }
        return false;
    }
};

TEST_F(CrossbowSightGLTest, TheKeplerCrossbowsPathBendsTowardTheBody) {
    ASSERT_TRUE(TWWeapon::KeplerBodyManager::hasInstance());
    frames(20);
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons =
        TWPlayer::GlobalPlayerManager::getInstance()->getPlayerWeaponState();
    // The stand a few steps from the start holds a kepler crossbow.
    ASSERT_TRUE(takeWeaponFromStand(288.0));
    auto crossbow = std::dynamic_pointer_cast<TWWeapon::Crossbow>(weapons->getActiveWeapon());
    ASSERT_TRUE(crossbow);
    EXPECT_EQ(1, crossbow->getArrowType());

    // Aim up and back, to the left of the body; fire starts the aim, the
    // secondary fire twice chooses full draw.
    const Vector2 player = TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject()->getPosition();
    pointAt(player + Vector2(-100, 240));
    frames(5);
    button(SDL_BUTTON_LEFT, true);
    frames(2);
    button(SDL_BUTTON_LEFT, false);
    frames(2);
    ASSERT_EQ(TWPlayer::PlayerState::AimingWeapon,
              TWPlayer::GlobalPlayerManager::getInstance()->getPlayerState()->getActionState());
    tap(SDLK_q);
    tap(SDLK_q);
    frames(90);
    EXPECT_EQ(1.0, crossbow->getDrawFactor());
    EXPECT_TRUE(crossbow->isAimValid());

    auto sight = std::dynamic_pointer_cast<TWWeapon::CrossbowLaserSight>(crossbow->getLaserSight());
    ASSERT_TRUE(sight);
    ASSERT_TRUE(sight->isEnabled());
    const std::vector<Vector2> path = sight->getPath();
    ASSERT_GT(path.size(), 10u);

    // The straight line the arrow leaves along, and how far the path ends
    // up to its side: toward the body, by a good stretch.
    const Vector2 start = path[0];
    const Vector2 direction = (path[1] - path[0]).normalized();
    const Vector2 side = direction.rotated90();
    const double bodySide = (body - start).dot(side);
    double farthest = 0.0;
    Vector2 bent;
    for (const Vector2& point : path) {
        const double offset = (point - start).dot(side);
        if (std::fabs(offset) > std::fabs(farthest) && (point - start).length() < 900) {
            farthest = offset;
            bent = point;
        }
    }
    EXPECT_GT(farthest * bodySide, 0.0);
    EXPECT_GT(std::fabs(farthest), 40.0);

    // The frame: the sight's red lies on the bent path, not on the straight
    // line at the same distance from the start.
    // The frame is centred on the path, not on the player, so the level's
    // hint stands at its top, over the ceiling the path reaches: it is put
    // away, so that the frame shows the level and the sight alone.
    const Vector2 straight = start + direction * (bent - start).length();
    game->getMessageManager()->setTutorialMessage("");
    GameScreenshot shot(*game, (start + bent) * 0.5);
    EXPECT_TRUE(redNear(shot, bent));
    EXPECT_FALSE(redNear(shot, straight));
}

}  // namespace
