// The credits and end sequence pages without a window: where the credits sit
// on the page, and the end sequence's slides, fades and way out.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "game/menu/CreditsPageHandler.h"
#include "game/menu/EndSequencePageHandler.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MenuTestSupport.h"
#include "game/play/GlobalLevelManager.h"
#include "graphics/gui/GUIItem.h"
#include "graphics/gui/GUIPageHost.h"

using namespace Project;
using namespace Project::TWGame;

namespace {

// Checks all four bounds separately, so a failing test reports every bound that is off rather than
// only the first one.
void expectBox(const Spatial::AlignedBox2D& box, double minX, double minY, double maxX, double maxY) {
    EXPECT_DOUBLE_EQ(minX, box.getMinX());
    EXPECT_DOUBLE_EQ(minY, box.getMinY());
    EXPECT_DOUBLE_EQ(maxX, box.getMaxX());
    EXPECT_DOUBLE_EQ(maxY, box.getMaxY());
}

// Each test calls start once, which sets up the services, the slide lists and the main menu before
// anything is shown.
class EndPagesTest : public MenuServicesTest {
protected:
    // The end sequence settings give a 1000 ms fade, a 3000 ms linger and a 500 ms delay before
    // the next slide. The credits settings use three font names and a thanks line split by <br>.
    void start(const std::string& slides) {
        startServices(
            "pauseMenu.buttonFont = sans\n"
            "mainMenu.mainCreditTitleFont = sans\n"
            "mainMenu.mainCreditFont = sansBig\n"
            "mainMenu.sideCreditTitleFont = sans\n"
            "mainMenu.sideCreditFont = sansSmall\n"
            "mainMenu.credits.createdBy = {Someone}\n"
            "mainMenu.credits.musicBy = {Someone else}\n"
            "mainMenu.credits.specialThanks = {One<br>Two<br>Three}\n"
            "mainMenu.endSequence.fadeDuration = 1000\n"
            "mainMenu.endSequence.lingerDuration = 3000\n"
            "mainMenu.endSequence.advanceDelay = 500\n"
            "mainMenu.endSequence.captionFont = sans\n");
        std::istringstream paths(slides);
        // The slides text is read as a path array list, as in "{menu/endSequenceSlides} 2 {a}
        // {b}". An empty string leaves no slide list at all.
        resources->getResourceMap(Resource::pathArrayType)->readList(paths, "", false);
        levels = std::make_shared<GlobalLevelManager>();
        // The level manager is installed as the shared instance before the menu is initialized.
        GlobalLevelManager::setInstance(levels);
        ASSERT_TRUE(menu.initialize());
        // Every page gets the same 1000 by 800 box and is laid out, so the bounds checked below
        // are in these units.
        for (int i = 0; i < MainMenuLoop::pageCount; ++i) {
            menu.getPage(i)->setPageBox(Spatial::AlignedBox2D(Math::Vector2(0, 0), Math::Vector2(1000, 800)));
            menu.getPage(i)->layout();
        }
        end = std::dynamic_pointer_cast<EndSequencePageHandler>(menu.getPage(MainMenuLoop::endSequencePage));
        ASSERT_TRUE(end);
    }
    // Gives the current slide's name only while the host still holds an item of that name. It is
    // empty when there is no slide or the slide has been taken off the page.
    std::string shownSlide() const {
        std::shared_ptr<GUI::GUIItem> slide = end->getCurrentSlide();
        return slide && end->getHost()->getItem(slide->getName()) ? slide->getName() : std::string();
    }

    std::shared_ptr<GlobalLevelManager> levels;
    MainMenuLoop menu;
    std::shared_ptr<EndSequencePageHandler> end;
};

TEST_F(EndPagesTest, EachSlideFadesInStaysFadesOutAndTheLastLeadsToTheStoryLevels) {
    start("{menu/endSequenceSlides} 2 {menu/none0} {menu/none1}\n{menu/endSequenceCaptions} 1 {The end}\n");
    menu.showPage(MainMenuLoop::endSequencePage);
    // 5500 = 1000 fade in + 3000 linger + 1000 fade out + 500 delay.
    EXPECT_EQ(5500, end->slideDuration());
    EXPECT_EQ("slide0", shownSlide());
    // The slide is centred with 100 units free at each side and 160 above and below.
    expectBox(end->getCurrentSlide()->getBounds(), 100, 160, 900, 640);
    auto caption = std::dynamic_pointer_cast<GUI::TextureRowSequenceWidget>(end->getHost()->getWidget("slideCaption0"));
    ASSERT_TRUE(caption);
    EXPECT_EQ("The end", widgetText(*caption));

    // Black, half, clear from 1000 to 4000 ms, half, black from 5000 ms.
    struct Step {
        int advanceMs;
        float alpha;
    } steps[] = {{0, 1.0f}, {500, 0.5f}, {500, 0.0f}, {2999, 0.0f}, {1, 0.0f},
                 {500, 0.5f}, {500, 1.0f}, {499, 1.0f}};
    int elapsed = 0;
    for (const Step& step : steps) {
        end->update(Timing::Time(static_cast<std::int32_t>(step.advanceMs)));
        elapsed += step.advanceMs;
        EXPECT_FLOAT_EQ(step.alpha, end->overlayAlpha()) << elapsed << " ms";
        EXPECT_EQ("slide0", shownSlide()) << elapsed << " ms";
    }
    // This last millisecond reaches the full slide duration. The page moves to slide1, takes
    // slide0 off the host and is black again.
    end->update(Timing::Time(1));  // 5500 ms
    EXPECT_EQ("slide1", shownSlide());
    EXPECT_FALSE(end->getHost()->getItem("slide0"));
    EXPECT_FLOAT_EQ(1.0f, end->overlayAlpha());
    // A whole slide duration on the last slide ends the sequence.
    end->update(Timing::Time(5500));
    EXPECT_EQ(MainMenuLoop::storyLevelSelectPage, menu.getCurrentPage());

    // Coming back runs the sequence from its first slide.
    menu.showPage(MainMenuLoop::endSequencePage);
    end->update(Timing::Time(2000));
    // Showing the page again after 2000 ms puts it back to the first slide with the timer at its
    // full 5500 ms.
    menu.showPage(MainMenuLoop::endSequencePage);
    EXPECT_EQ("slide0", shownSlide());
    EXPECT_EQ(5500, end->getSlideTimer().getMilliseconds());
    EXPECT_EQ(2u, end->getSlideCount());
}

TEST_F(EndPagesTest, WithoutSlidesThePageLeadsStraightOn) {
    start("");
    menu.showPage(MainMenuLoop::endSequencePage);
    EXPECT_EQ("", shownSlide());
    EXPECT_FLOAT_EQ(1.0f, end->overlayAlpha());
    // With no slides, the first update of any length leaves the page.
    end->update(Timing::Time(17));
    EXPECT_EQ(MainMenuLoop::storyLevelSelectPage, menu.getCurrentPage());
}

TEST_F(EndPagesTest, CreditsSitBetweenTheMainSectionAndTheBackButton) {
    start("");
    auto credits = menu.getPage(MainMenuLoop::creditsPage);
    GUI::GUIPageHost& host = *credits->getHost();
    // 128 / 800 is below 0.2: the button reaches up to 0.3 of the page.
    expectBox(host.getItem("back")->getBounds(), 0, 80, 1000, 240);
    // The side credits start at 240, where the back button ends, and end at 400, where the main
    // credits start.
    expectBox(host.getItem("sideCredits")->getBounds(), 100, 240, 900, 400);
    expectBox(host.getItem("mainCredits")->getBounds(), 0, 400, 1000, 680);
    for (const char* name : {"Created By", "Someone", "Music By", "Someone else", "Special Thanks"}) {
        EXPECT_TRUE(host.getWidget(name)) << name;
    }
    // The widget keeps the raw text with its <br> marks as its name. Its shown text joins the
    // lines with spaces.
    auto thanks = std::dynamic_pointer_cast<GUI::TextureRowSequenceWidget>(host.getWidget("One<br>Two<br>Three"));
    ASSERT_TRUE(thanks);
    EXPECT_EQ("One Two Three", widgetText(*thanks));
    EXPECT_LT(thanks->getSequence()->getBottom(), -24.0);  // three rows of 12 points, not one
    auto back = std::dynamic_pointer_cast<GUI::ClickableWidget>(host.getWidget("back"));
    // The credits page is shown first, so the click on back leads from it to the title page.
    menu.showPage(MainMenuLoop::creditsPage);
    credits->onButtonClicked(*back);
    EXPECT_EQ(MainMenuLoop::titlePage, menu.getCurrentPage());
}

}  // namespace
