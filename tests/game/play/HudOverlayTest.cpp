// The HUD's level-name banner times (fade in, hold, fade out) and where the
// activator's prompt goes about the thing it names.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/play/HudOverlay.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "support/MessageTestSupport.h"

using namespace Project;
using TWGame::HudOverlay;

namespace {

// Fixture on the message-services test base: each test gets a fresh overlay and the HUD settings
// it reads, and a test may still change a setting before it starts the banner, as the no-fade test
// does.
class HudOverlayTest : public MessageTest::MessageServicesTest {
protected:
    void SetUp() override {
        // The base SetUp runs first, so the settings service exists before set() writes into it.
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
    // The banner starts at 1000 ms. With a 400 ms fade and a 1000 ms duration, it fades in over
    // 1000–1400, holds until 2400, fades out until 2800, and is gone from then on.
    hud->startLevelName(Timing::Time(1000), 800.0);
    struct Case {
        int ms;
        bool showing;
        float alpha;
    };
    // Alpha is the fraction of the fade done. At 1100 it is 100/400 = 0.25. At 2600, 200 of the
    // 400 fade-out ms remain, so 0.5. At 2799, 1/400 = 0.0025. The end at 2800 is exclusive.
    const Case cases[] = {
        {1000, true, 0.0f},  {1100, true, 0.25f}, {1400, true, 1.0f},   {2000, true, 1.0f},
        {2400, true, 1.0f},  {2600, true, 0.5f},  {2799, true, 0.0025f}, {2800, false, 0.0f},
        {5000, false, 0.0f},
    };
    for (const Case& c : cases) {
        // Failures inside the loop report the time being checked.
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(c.showing, hud->isLevelNameShowing(Timing::Time(c.ms)));
        // The 1e-4 tolerance is small enough to tell 0.0025 from 0 but absorbs float rounding.
        EXPECT_NEAR(c.alpha, hud->getLevelNameAlpha(Timing::Time(c.ms)), 1e-4);
    }

    // A restart times the banner again from the new start.
    hud->startLevelName(Timing::Time(0), 800.0);
    // From the new start at 0, the banner ends at 400 + 1000 + 400 = 1800, not at the earlier
    // 2800.
    EXPECT_TRUE(hud->isLevelNameShowing(Timing::Time(1000)));
    EXPECT_FALSE(hud->isLevelNameShowing(Timing::Time(1800)));
}

TEST_F(HudOverlayTest, WithoutFadeTheBannerShowsFullyForItsDuration) {
    set("HUD.levelName.fadeDuration", 0);
    // With no fade, alpha is 1 from the first millisecond, and the banner lasts the bare 1000 ms
    // duration.
    hud->startLevelName(Timing::Time(0), 800.0);
    EXPECT_FLOAT_EQ(1.0f, hud->getLevelNameAlpha(Timing::Time(0)));
    EXPECT_FLOAT_EQ(1.0f, hud->getLevelNameAlpha(Timing::Time(999)));
    EXPECT_FALSE(hud->isLevelNameShowing(Timing::Time(1000)));
}

// A lever 40 x 40 about (500, 100), a prompt 60 x 20, 8 units from it.
// Wires are boxes the prompt may not touch: one running up from the lever
// sends the prompt beside it, away from the player first.
TEST(HudPromptPlacement, ThePromptStandsClearOfItsThingAndOfTheWires) {
    // The lever spans x 480–520 and y 80–120. The expected places below are prompt centres: above
    // is 120 + 8 + 10 = 138, right is 520 + 8 + 30 = 558, left is 442, and below is 62.
    const Spatial::AlignedBox2D lever(Math::Vector2(480, 80), Math::Vector2(520, 120));
    const Math::Vector2 size(60, 20);
    // The up wire runs from the lever's top edge through every place above it. The side wires
    // begin 20 units out, so a 60-wide prompt 8 units away reaches into them. The down wire
    // crosses the place below.
    const Spatial::AlignedBox2D up(Math::Vector2(498, 120), Math::Vector2(502, 400));
    const Spatial::AlignedBox2D right(Math::Vector2(540, 60), Math::Vector2(700, 140));
    const Spatial::AlignedBox2D left(Math::Vector2(300, 60), Math::Vector2(460, 140));
    const Spatial::AlignedBox2D down(Math::Vector2(498, 0), Math::Vector2(502, 80));
    const struct Case {
        const char* name;
        double playerX;
        std::vector<Spatial::AlignedBox2D> wires;
        Math::Vector2 expected;
    } cases[] = {
        {"no wire: above", 400, {}, Math::Vector2(500, 138)},
        {"a wire up, player left: right", 400, {up}, Math::Vector2(558, 100)},
        {"a wire up, player right: left", 600, {up}, Math::Vector2(442, 100)},
        {"up and the far side: the near side", 400, {up, right}, Math::Vector2(442, 100)},
        {"up and both sides: below", 400, {up, right, left}, Math::Vector2(500, 62)},
        {"everywhere: above after all", 400, {up, right, left, down}, Math::Vector2(500, 138)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Math::Vector2 place =
            HudOverlay::placePrompt(lever, size, 8.0, c.playerX, [&](const Spatial::AlignedBox2D& prompt) {
                for (const Spatial::AlignedBox2D& wire : c.wires) {
                    if (prompt.getIntersection(wire, nullptr)) return true;
                }
                return false;
            });
        // Exact equality holds because every expected coordinate is a sum of small whole numbers.
        EXPECT_DOUBLE_EQ(c.expected.x(), place.x());
        EXPECT_DOUBLE_EQ(c.expected.y(), place.y());
        // Clear of the lever.
        EXPECT_FALSE(Spatial::AlignedBox2D(size.x(), size.y(), place).getIntersection(lever, nullptr));
    }
}

}  // namespace
