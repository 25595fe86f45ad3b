// "See more" in the real game: holding zoom_out widens the view and lets the
// look reach further, but with the pointer in any corner of the window the
// screen still shows the level, not the black beyond its edges.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "game/play/GameDisplay.h"
#include "graphics/opengl/Camera2D.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class SeeMoreGLTest : public StoryLevelGLTest {
protected:
    SeeMoreGLTest() : StoryLevelGLTest("see-more-gl-home", "level/story/lobby.fhm") {}

    // The share of the drawn frame that is not black.
    double litShare() {
        game->render();
        const int width = Input::screenWidth();
        const int height = Input::screenHeight();
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        long lit = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 3) lit += pixels[i] + pixels[i + 1] + pixels[i + 2] > 15;
        return static_cast<double>(lit) / (static_cast<double>(width) * height);
    }
};

TEST_F(SeeMoreGLTest, WithThePointerInACornerTheWideViewStillShowsTheLevel) {
    // The player stands by the entrance, near the level's left edge and its
    // floor: the view already reaches past both.
    frames(60);
    const double standing = litShare();
    EXPECT_GT(standing, 0.25);

    struct Corner {
        const char* name;
        double x, y;  // fractions of the window, from the top left
    };
    const Corner corners[] = {{"bottom left", 0.0, 1.0}, {"top left", 0.0, 0.0}, {"bottom right", 1.0, 1.0},
                              {"top right", 1.0, 0.0}};
    for (const Corner& corner : corners) {
        mouseAt(static_cast<int>(corner.x * (Input::screenWidth() - 1)),
                static_cast<int>(corner.y * (Input::screenHeight() - 1)));
        key(SDLK_z, true);
        frames(150);
        const double seeingMore = litShare();
        EXPECT_GT(game->getDisplay()->getCamera()->getViewHeight(), 1000.0) << corner.name;
        // The whole level is 1280 x 768; the view is about 1750 x 1400.
        EXPECT_GT(seeingMore, 0.25) << corner.name;
        key(SDLK_z, false);
        frames(150);
    }
}

}  // namespace
