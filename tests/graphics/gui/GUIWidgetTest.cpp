/*
 * Tests the GUI widgets on their own: a clickable button's hover, press and click rules, the tint
 * chosen for each button state, and the horizontal and vertical sliders that lay out from a loaded
 * shape list and map pointer positions to a value. They also test a texture widget that places its
 * texture by scale mode. ButtonTest and SliderTest each host one widget on a logging page and
 * drive it with scripted mouse input, one input step followed by one host update at a time. They
 * count clicks or slider notifications in the log, and the other tests call the widgets directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "graphics/gui/ClickableWidget.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/GUITestSupport.h"
#include "graphics/gui/HorizontalSliderWidget.h"
#include "graphics/gui/MouseInteractTintable.h"
#include "graphics/gui/TextureObjectWidget.h"
#include "graphics/gui/VerticalSliderWidget.h"
#include "graphics/texture/TextureObject.h"

using namespace Project;
using GUITest::Log;
using GUITest::SizedTexture;
using GUITest::box;
using GUITest::guiY;

namespace {

const Timing::Time frame(static_cast<int32_t>(16));

// A button from x 0 to 100, 0 to 40 pixels below the window's top, on a
// logging page, with scripted mouse input.
class ButtonTest : public ::testing::Test {
protected:
    // The button is left disabled here, and each test that expects clicks enables it, so the first
    // test sees the default state.
    void SetUp() override {
        page = std::make_shared<GUITest::LoggingPage>(log);
        host.setPageHandler(page);
        button = std::make_shared<GUI::ClickableWidget>("play", &host);
        button->setBounds(box(0, guiY(40), 100, guiY(0)));
        host.addItem(button);
    }

    // One input update: the queued input, then the host's update.
    void step() {
        mouse.step();
        host.update(frame);
    }
    // Each click appears as one "clicked play" line written by the page's onButtonClicked.
    int clicks() const { return static_cast<int>(std::count(log.begin(), log.end(), "clicked play")); }

    GUITest::ScriptedMouse mouse;
    Log log;
    GUI::GUIPageHost host;
    std::shared_ptr<GUITest::LoggingPage> page;
    std::shared_ptr<GUI::ClickableWidget> button;
};

// Without setEnabled the press over the button is ignored: there is no pressed state and no click.
TEST_F(ButtonTest, ANeverEnabledButtonStaysIdleAndNeverClicks) {
    mouse.moveTo(50, guiY(20));
    step();
    mouse.press(0);
    step();
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::stateIdle);
    mouse.release(0);
    step();
    EXPECT_EQ(clicks(), 0);
}

TEST_F(ButtonTest, HoverPressAndReleaseInsideClicks) {
    button->setEnabled(true);
    mouse.moveTo(50, guiY(20));
    step();
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::stateHovered);

    // The middle button is not accepted.
    mouse.press(1);
    step();
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::stateHovered);
    mouse.release(1);
    step();
    EXPECT_EQ(clicks(), 0);

    mouse.press(0);
    step();
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::statePressed);
    // Out shows idle, back in shows pressed again; the release there clicks.
    mouse.moveTo(150, guiY(20));
    step();
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::stateIdle);
    // (99, guiY(39)) is one pixel inside the box's far corner, so the pointer counts as back
    // inside.
    mouse.moveTo(99, guiY(39));
    step();
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::statePressed);
    mouse.release(0);
    step();
    // The click returns the button to hovered, since the pointer is still over it.
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::stateHovered);

    // Leaving the window's widget box ends the hover.
    mouse.moveTo(50, guiY(60));
    step();
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::stateIdle);
}

// Dragging the pointer out and releasing it there ends the press without a click.
TEST_F(ButtonTest, ReleasingOutsideDoesNotClick) {
    button->setEnabled(true);
    mouse.moveTo(50, guiY(20));
    mouse.press(0);
    step();
    ASSERT_EQ(button->getState(), GUI::ClickableWidget::statePressed);
    // guiY(80) lies 40 rows below the box's lower edge at guiY(40).
    mouse.moveTo(50, guiY(80));
    step();
    mouse.release(0);
    step();
    EXPECT_EQ(clicks(), 0);
    // The press is over: coming back shows a hover, not a press.
    mouse.moveTo(50, guiY(20));
    step();
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::stateHovered);
}

// Two buttons held together count as one press: releasing either one while inside clicks and ends
// the press.
TEST_F(ButtonTest, AnyReleaseWhilePressedInsideClicks) {
    button->setEnabled(true);
    mouse.moveTo(50, guiY(20));
    mouse.press(0);
    mouse.press(2);
    step();
    mouse.release(2);
    step();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(button->getState(), GUI::ClickableWidget::stateHovered);
    // The left button's own release finds no press left.
    mouse.release(0);
    step();
    EXPECT_EQ(clicks(), 1);
}

// States 0 to 2 lower red and green while blue stays 1; state 3 gives white again, like state 0.
TEST(MouseInteractTintableTest, TintsByState) {
    GUI::MouseInteractTintable tints;
    EXPECT_EQ(tints.getTint(0), OpenGL::Color(1, 1, 1, 1));
    EXPECT_EQ(tints.getTint(1), OpenGL::Color(0.75f, 0.85f, 1, 1));
    EXPECT_EQ(tints.getTint(2), OpenGL::Color(0.5f, 0.75f, 1, 1));
    EXPECT_EQ(tints.getTint(3), OpenGL::Color(1, 1, 1, 1));
}

// A horizontal slider with the fixture's shapes (20 wide, 10 high), its
// widget box from x 0 to 200.
class SliderTest : public ::testing::Test {
protected:
    // shapes is the first member, so the shape lists are registered before SetUp creates the
    // slider; without them the slider has no bar (see SliderWithoutShapesTest).
    SliderTest() : shapes(PROJECT_FIXTURE_DIR "/gui/slider.shd") {}

    void SetUp() override {
        ASSERT_TRUE(shapes.isLoaded());
        page = std::make_shared<GUITest::LoggingPage>(log);
        host.setPageHandler(page);
        slider = std::make_shared<GUI::HorizontalSliderWidget>("volume", &host);
        // The bounds span x 0 to 200 and rows 0 to 100 below the top, so their middle row is
        // guiY(50).
        slider->setBounds(box(0, guiY(100), 200, guiY(0)));
        host.addItem(slider);
    }

    void step() {
        mouse.step();
        host.update(frame);
    }
    int notifications() const { return static_cast<int>(std::count(log.begin(), log.end(), "slider volume")); }

    GUITest::ShapeResources shapes;
    GUITest::ScriptedMouse mouse;
    Log log;
    GUI::GUIPageHost host;
    std::shared_ptr<GUITest::LoggingPage> page;
    std::shared_ptr<GUI::HorizontalSliderWidget> slider;
};

TEST_F(SliderTest, TakesTheBarAndTabEntriesOnly) {
    EXPECT_TRUE(slider->hasBarShape());
    EXPECT_EQ(slider->getShapeWidth(), 20);
    EXPECT_EQ(slider->getShapeHeight(), 10);
    // As high as its shapes, centred in the bounds; the track inset by half
    // the shape width.
    const Spatial::AlignedBox2D& widgetBox = slider->getWidgetBox();
    EXPECT_EQ(widgetBox.getMinX(), 0);
    EXPECT_EQ(widgetBox.getMaxX(), 200);
    EXPECT_EQ(widgetBox.getHeight(), 10);
    EXPECT_EQ(widgetBox.getCenter().y(), guiY(50));
    // The track is inset by half the shape width, 20 / 2 = 10, giving x 10 to 190 and a length of
    // 180.
    EXPECT_EQ(slider->getTrackStart(), Math::Vector2(10, guiY(50)));
    EXPECT_EQ(slider->getTrackEnd(), Math::Vector2(190, guiY(50)));
    // The bar (2 wide, 4 high) swept along the track.
    ASSERT_NE(slider->getPlacedBar(), nullptr);
    // The 2-wide bar reaches one unit past each track end: 10 - 1 = 9 and 190 + 1 = 191.
    EXPECT_EQ(slider->getPlacedBar()->getMinX(), 9);
    EXPECT_EQ(slider->getPlacedBar()->getMaxX(), 191);
    EXPECT_EQ(slider->getPlacedBar()->getHeight(), 4);
}

// A press at x 100 gives (100 - 10) / 180 = 0.5 and one notification.
TEST_F(SliderTest, APressSetsTheValueAndADragFollowsTheMouse) {
    const double y = guiY(50);
    mouse.moveTo(100, y);
    step();
    mouse.press(0);
    step();
    EXPECT_TRUE(slider->isDragging());
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.5);
    EXPECT_EQ(notifications(), 1);

    // x 145 gives (145 - 10) / 180 = 0.75; the 3 units of vertical drift are ignored while
    // dragging.
    mouse.moveTo(145, y + 3);
    step();
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.75);
    // Beyond the track's end the value stops at 1.
    mouse.moveTo(400, y + 30);
    step();
    EXPECT_DOUBLE_EQ(slider->getValue(), 1.0);
    EXPECT_EQ(slider->getKnobPosition(), Math::Vector2(190, y));
    // Three notifications: one from the press and one from each of the two drag moves.
    EXPECT_EQ(notifications(), 3);

    mouse.release(0);
    step();
    EXPECT_FALSE(slider->isDragging());
    // The release ended the drag, so moving back leaves the value at 1.
    mouse.moveTo(100, y);
    step();
    EXPECT_DOUBLE_EQ(slider->getValue(), 1.0);
    EXPECT_EQ(notifications(), 3);
}

// x 5 is left of the track start at 10, so (5 - 10) / 180 is negative and clamps to 0; the count
// of 2 includes the notification from setValue(0.5).
TEST_F(SliderTest, APressNearTheEndIsClampedToTheTrack) {
    slider->setValue(0.5);
    mouse.moveTo(5, guiY(50));
    step();
    mouse.press(0);
    step();
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.0);
    EXPECT_EQ(notifications(), 2);
}

// The right press is ignored, and the later left press at guiY(40) is above the box, which spans
// rows 45 to 55.
TEST_F(SliderTest, OnlyALeftPressInsideTheWidgetBoxStartsADrag) {
    slider->setValue(0.25);
    log.clear();
    mouse.moveTo(100, guiY(50));
    mouse.press(2);
    step();
    EXPECT_FALSE(slider->isDragging());
    mouse.release(2);
    // Above the box (it is 10 high about the middle of the bounds).
    mouse.moveTo(100, guiY(40));
    mouse.press(0);
    step();
    EXPECT_FALSE(slider->isDragging());
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.25);
    EXPECT_EQ(notifications(), 0);
}

TEST_F(SliderTest, SettersClampScaleAndAlwaysNotify) {
    slider->setValue(1.5);
    EXPECT_EQ(slider->getValue(), 1.0);
    slider->setValue(1.0);
    // setValue(1.0) notifies even though the value is already 1, which brings the count to 2.
    EXPECT_EQ(notifications(), 2);

    slider->setMinimum(10);
    slider->setMaximum(20);
    slider->setValue(0.25);
    // With the range 10 to 20, 0.25 scales to 10 + 0.25 * 10 = 12.5. setScaledValue(30) maps to
    // (30 - 10) / 10 = 2, clamped to 1, and 15 maps to 0.5.
    EXPECT_DOUBLE_EQ(slider->getScaledValue(), 12.5);
    slider->setScaledValue(30);
    EXPECT_EQ(slider->getValue(), 1.0);
    slider->setScaledValue(15);
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.5);
    // The count of seven is the two earlier notifications, one each from setMinimum and
    // setMaximum, and three from the value setters.
    EXPECT_EQ(notifications(), 7);

    // An empty range divides nothing by zero.
    slider->setMaximum(10);
    slider->setScaledValue(10);
    EXPECT_EQ(slider->getValue(), 0.0);
    // With minimum and maximum both 10, a scaled 10 gives 0, 12 gives 1, and the scaled value
    // stays at 10.
    slider->setScaledValue(12);
    EXPECT_EQ(slider->getValue(), 1.0);
    EXPECT_EQ(slider->getScaledValue(), 10.0);
}

// The bounds are 100 wide and 300 high. The box is 20 wide about x 50, and the track is inset by
// half the shape height, 5, running from y 5 to 295. So y 150 gives (150 - 5) / 290 = 0.5, and the
// point's x is ignored.
TEST(VerticalSliderTest, TheTrackRunsUpTheBoundsHeight) {
    GUITest::ShapeResources shapes(PROJECT_FIXTURE_DIR "/gui/slider.shd");
    GUI::GUIPageHost host;
    GUI::VerticalSliderWidget slider("scroll", &host);
    slider.setBounds(box(0, 0, 100, 300));
    EXPECT_EQ(slider.getWidgetBox().getWidth(), 20);
    EXPECT_EQ(slider.getWidgetBox().getCenter().x(), 50);
    EXPECT_EQ(slider.getTrackStart(), Math::Vector2(50, 5));
    EXPECT_EQ(slider.getTrackEnd(), Math::Vector2(50, 295));
    slider.setValueFromPoint(Math::Vector2(0, 150));
    EXPECT_DOUBLE_EQ(slider.getValue(), 0.5);
}

// With no shape list registered, the slider has no bar, no placed bar and no drag.
TEST(SliderWithoutShapesTest, IsInertWithoutItsShapeList) {
    GUI::GUIPageHost host;
    GUI::HorizontalSliderWidget slider("volume", &host);
    EXPECT_FALSE(slider.hasBarShape());
    slider.setBounds(box(0, 0, 200, 100));
    EXPECT_EQ(slider.getPlacedBar(), nullptr);
    slider.mouseButtonDown(0, Math::Vector2(100, 50));
    EXPECT_FALSE(slider.isDragging());
    // A track of no length gives 0 instead of dividing by zero.
    slider.setValue(0.5);
    slider.setValueFromPoint(Math::Vector2(100, 50));
    EXPECT_EQ(slider.getValue(), 0.0);
}

// Loads the game's real shape data rather than the test fixture, and only checks that the
// horizontal slider finds usable shapes there.
TEST(SliderShapesDataTest, TheGamesSliderShapesHoldABarAndATab) {
    GUITest::ShapeResources shapes(PROJECT_DATA_DIR "/shapes.shd");
    ASSERT_TRUE(shapes.isLoaded());
    ASSERT_TRUE(shapes.get("gui/sliderH"));
    GUI::GUIPageHost host;
    GUI::HorizontalSliderWidget slider("volume", &host);
    EXPECT_TRUE(slider.hasBarShape());
    EXPECT_GT(slider.getShapeWidth(), 0);
    EXPECT_GT(slider.getShapeHeight(), 0);
}

// One scale-mode case: the mode, the texture size, and the expected placed box as min x, min y,
// max x and max y in a 100 by 100 area.
struct TextureCase {
    int mode;
    double textureWidth;
    double textureHeight;
    double expected[4];
};

// Fit keeps the texture's proportions: 200 by 100 scales by 100 / 200 = 0.5 to 100 by 50, centred
// from y 25 to 75. The natural 40 by 20 is centred at x 30 to 70 and y 40 to 60. Mode 5 is
// expected to place like mode 2.
TEST(TextureObjectWidgetTest, PlacesTheTextureByScaleMode) {
    const TextureCase cases[] = {
        // Natural size, centred in the area by the default alignments.
        {0, 40, 20, {30, 40, 70, 60}},
        // Fit: a wide texture spans the width, a tall one the height.
        {1, 200, 100, {0, 25, 100, 75}},
        {1, 50, 100, {25, 0, 75, 100}},
        // Fill: the whole area whatever the texture.
        {2, 200, 100, {0, 0, 100, 100}},
        {5, 200, 100, {0, 0, 100, 100}},
        // A texture of no size fits as an empty box at the centre.
        {1, 0, 100, {50, 50, 50, 50}},
    };
    for (const TextureCase& c : cases) {
        // A null host is accepted here because the widget is only laid out, and its default scale
        // mode is checked as 1.
        GUI::TextureObjectWidget widget("picture", nullptr);
        EXPECT_EQ(widget.getScaleMode(), 1);
        widget.setScaleMode(c.mode);
        widget.setTextureObject(std::make_shared<SizedTexture>(c.textureWidth, c.textureHeight));
        widget.setBounds(box(0, 0, 100, 100));
        const Spatial::AlignedBox2D& placed = widget.getWidgetBox();
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " texture " << c.textureWidth << "x"
                                        << c.textureHeight);
        EXPECT_DOUBLE_EQ(placed.getMinX(), c.expected[0]);
        EXPECT_DOUBLE_EQ(placed.getMinY(), c.expected[1]);
        EXPECT_DOUBLE_EQ(placed.getMaxX(), c.expected[2]);
        EXPECT_DOUBLE_EQ(placed.getMaxY(), c.expected[3]);
    }
}

// With no texture, the default mode 1 gives an empty box and mode 2 fills the bounds. Mode 0 keeps
// the box from the previous layout, so it is still 100 wide despite bounds of 50.
TEST(TextureObjectWidgetTest, WithoutATextureTheBoxStaysUnlessItFills) {
    GUI::TextureObjectWidget widget("picture", nullptr);
    widget.setBounds(box(0, 0, 100, 100));
    EXPECT_EQ(widget.getWidgetBox().getWidth(), 0);
    widget.setScaleMode(2);
    widget.setBounds(box(0, 0, 100, 100));
    EXPECT_EQ(widget.getWidgetBox().getWidth(), 100);
    widget.setScaleMode(0);
    widget.setBounds(box(0, 0, 50, 50));
    EXPECT_EQ(widget.getWidgetBox().getWidth(), 100);
}

}  // namespace
