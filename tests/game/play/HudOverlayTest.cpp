// The HUD's level-name banner times (fade in, hold, fade out) and where the
// activator's prompt goes against its anchor.
#include <gtest/gtest.h>

#include <memory>

#include "game/play/HudOverlay.h"
#include "support/MessageTestSupport.h"

using namespace Project;
using TWGame::HudOverlay;

namespace {

class HudOverlayTest : public MessageTest::MessageServicesTest {
protected:
    void SetUp() override {
        MessageTest::MessageServicesTest::SetUp();
        set("HUD.levelName.fadeDuration", 400);
        set("HUD.levelName.duration", 1000);
        set("HUD.levelName.widthFactor", 0.5);
        set("HUD.levelName.minWidth", 200.0);
        set("HUD.levelName.font", "plain");
        set("HUD.activatorTooltipFont", "plain");
        hud.reset(new HudOverlay());
    }

    std::unique_ptr<HudOverlay> hud;
};

TEST_F(HudOverlayTest, TheBannerFadesInHoldsAndFadesOutFromTheLevelStart) {
    hud->startLevelName(Timing::Time(1000), 800.0);
    struct Case {
        int ms;
        bool showing;
        float alpha;
    };
    const Case cases[] = {
        {1000, true, 0.0f},  {1100, true, 0.25f}, {1400, true, 1.0f},   {2000, true, 1.0f},
        {2400, true, 1.0f},  {2600, true, 0.5f},  {2799, true, 0.0025f}, {2800, false, 0.0f},
        {5000, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(c.showing, hud->isLevelNameShowing(Timing::Time(c.ms)));
        EXPECT_NEAR(c.alpha, hud->getLevelNameAlpha(Timing::Time(c.ms)), 1e-4);
    }

    // A restart times the banner again from the new start.
    hud->startLevelName(Timing::Time(0), 800.0);
    EXPECT_TRUE(hud->isLevelNameShowing(Timing::Time(1000)));
    EXPECT_FALSE(hud->isLevelNameShowing(Timing::Time(1800)));
}

TEST_F(HudOverlayTest, WithoutFadeTheBannerShowsFullyForItsDuration) {
    set("HUD.levelName.fadeDuration", 0);
    hud->startLevelName(Timing::Time(0), 800.0);
    EXPECT_FLOAT_EQ(1.0f, hud->getLevelNameAlpha(Timing::Time(0)));
    EXPECT_FLOAT_EQ(1.0f, hud->getLevelNameAlpha(Timing::Time(999)));
    EXPECT_FALSE(hud->isLevelNameShowing(Timing::Time(1000)));
}

TEST_F(HudOverlayTest, ThePromptSitsOnItsAnchorLiftedByTheOffset) {
    // A text quad 60 x 20 centred on its origin, corners 0 and 1 on the left.
    const Math::Vector2 offsets[4] = {Math::Vector2(-30, -10), Math::Vector2(-30, 10), Math::Vector2(30, 10),
                                      Math::Vector2(30, -10)};
    Math::Vector2 corners[4];
    HudOverlay::placeTooltip(Math::Vector2(400, 300), offsets, 25.0, corners);
    const Math::Vector2 expected[4] = {Math::Vector2(370, 315), Math::Vector2(370, 335), Math::Vector2(430, 335),
                                       Math::Vector2(430, 315)};
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_DOUBLE_EQ(expected[corner].x(), corners[corner].x()) << corner;
        EXPECT_DOUBLE_EQ(expected[corner].y(), corners[corner].y()) << corner;
    }
}

}  // namespace
