/*
 * Checks how a GUI page host keeps its widgets and drives its page. Adding a top-level item
 * registers it and every named widget in its tree, and removing it unregisters them. Each update,
 * render and mouse event reaches the widgets in name order before the page handler. RootPage and
 * ButtonPage build the shared scenes, and the logging page and widgets write every call into one
 * Log, so each expectation checks a whole ordered trace. ScriptedMouse input reaches the host only
 * after a step, so the tests queue input, step, clear the log and then call update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/ClickableWidget.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/GUITestSupport.h"

using namespace Project;
using GUITest::Log;
using GUITest::box;
using GUITest::guiY;

namespace {

// A vertical layout named Root holding the buttons ok and cancel, each made with the host's
// address; each test adds root to the host itself.
struct RootPage {
    RootPage(GUI::GUIPageHost& host) {
        root = std::make_shared<GUI::BoxLayout>("Root", GUI::BoxLayout::vertical);
        ok = std::make_shared<GUI::ClickableWidget>("ok", &host);
        cancel = std::make_shared<GUI::ClickableWidget>("cancel", &host);
        root->addItem(ok, 1);
        root->addItem(cancel, 1);
    }
    std::shared_ptr<GUI::BoxLayout> root;
    std::shared_ptr<GUI::ClickableWidget> ok;
    std::shared_ptr<GUI::ClickableWidget> cancel;
};

// A host showing a logging page and one enabled button over the window's
// lower-left 50 x 50 pixels.
struct ButtonPage {
    ButtonPage(Log& log, const std::string& name)
        : page(std::make_shared<GUITest::LoggingPage>(log)), button(std::make_shared<GUI::ClickableWidget>(name, &host)) {
        host.setPageHandler(page);
        button->setEnabled(true);
        // The box spans x 0 to 50 and window rows 0 to 50; the tests' pointer at (10, guiY(10))
        // lands inside it and (200, guiY(200)) lands outside.
        button->setBounds(box(0, guiY(50), 50, guiY(0)));
        host.addItem(button);
    }
    GUI::GUIPageHost host;
    std::shared_ptr<GUITest::LoggingPage> page;
    std::shared_ptr<GUI::ClickableWidget> button;
};

// Lookup is by name: getItem finds only top-level items, while getWidget finds any widget inside
// them.
TEST(GUIPageHostTest, RegistersAnItemAndEveryWidgetOfItsTree) {
    GUI::GUIPageHost host;
    RootPage page(host);
    host.addItem(page.root);
    EXPECT_EQ(host.getItem("Root"), page.root);
    EXPECT_EQ(host.getWidget("ok"), page.ok);
    EXPECT_EQ(host.getWidget("cancel"), page.cancel);
    // Only top-level items are items.
    EXPECT_FALSE(host.getItem("ok"));

    // A second item named Root registers nothing of its tree.
    auto other = std::make_shared<GUI::BoxLayout>("Root", GUI::BoxLayout::horizontal);
    // help sits inside a second item also named Root, so the expectations below show that the
    // duplicate item is dropped whole, its children included.
    other->addItem(std::make_shared<GUI::ClickableWidget>("help", &host), 1);
    host.addItem(other);
    EXPECT_EQ(host.getItem("Root"), page.root);
    EXPECT_FALSE(host.getWidget("help"));

    // A widget name already taken keeps its first widget.
    auto duplicate = std::make_shared<GUI::ClickableWidget>("ok", &host);
    // The duplicate ok is a top-level item of its own, so getItem finds it, while getWidget still
    // returns the widget from Root's tree.
    host.addItem(duplicate);
    EXPECT_EQ(host.getItem("ok"), duplicate);
    EXPECT_EQ(host.getWidget("ok"), page.ok);
    // A null item must be accepted without failing the test.
    host.addItem(std::shared_ptr<GUI::GUIItem>());
}

TEST(GUIPageHostTest, RemovingAnItemUnregistersItsWidgets) {
    GUI::GUIPageHost host;
    RootPage page(host);
    host.addItem(page.root);
    auto stray = std::make_shared<GUI::BoxLayout>("Stray", GUI::BoxLayout::horizontal);
    // stray shares page.ok with Root, but stray was never added, so removing it must leave ok
    // registered.
    stray->addItem(page.ok, 1);
    host.removeItem(stray);  // never added: nothing changes
    host.removeItem(std::shared_ptr<GUI::GUIItem>());
    EXPECT_EQ(host.getWidget("ok"), page.ok);

    // Removing the top-level item also unregisters every widget of its tree.
    host.removeItem(page.root);
    EXPECT_FALSE(host.getItem("Root"));
    EXPECT_FALSE(host.getWidget("ok"));
    EXPECT_FALSE(host.getWidget("cancel"));
}

TEST(GUIPageHostTest, DrivesThePageAndDrawsVisibleWidgetsInNameOrder) {
    Log log;
    GUI::GUIPageHost host;
    auto page = std::make_shared<GUITest::LoggingPage>(log);
    EXPECT_FALSE(host.hasPageHandler());
    host.setPageHandler(page);
    EXPECT_EQ(page->getHost(), &host);
    EXPECT_EQ(host.getPageHandler(), page);

    host.addItem(std::make_shared<GUITest::LoggingWidget>("b", &host, log));
    host.addItem(std::make_shared<GUITest::LoggingWidget>("a", &host, log));
    auto hidden = std::make_shared<GUITest::LoggingWidget>("c", &host, log);
    hidden->setVisible(false);
    // c is hidden: it is still expected to update, but never to render.
    host.addItem(hidden);

    host.buildPage();
    host.layoutPage();
    host.update(Timing::Time(static_cast<int32_t>(16)));
    host.render();
    // Update runs every widget in name order (a, b, c) before the page. Render draws the page's
    // background and behind layers first, then the visible widgets in name order, then the
    // overlay.
    EXPECT_EQ(log, (Log{"page build", "page layout", "a update", "b update", "c update", "page update",
                        "page background", "page behind", "a render", "b render", "page overlay"}));

    // Once the page is gone the widgets go on alone.
    log.clear();
    // After the test drops its only pointer, the host reports no page handler, so the host does
    // not keep the page alive.
    page.reset();
    EXPECT_FALSE(host.hasPageHandler());
    host.buildPage();
    host.update(Timing::Time(static_cast<int32_t>(16)));
    host.render();
    EXPECT_EQ(log, (Log{"a update", "b update", "c update", "a render", "b render"}));
}

// Only widgets whose acceptsMouse returns true, here a and b in name order, get mouse events, and
// they get them before the page; plain still updates. The first move reports its previous point as
// (0, guiY(0)).
TEST(GUIPageHostTest, OffersMouseEventsToWidgetsThatAcceptThemThenToThePage) {
    GUITest::ScriptedMouse mouse;
    Log log;
    GUI::GUIPageHost host;
    auto page = std::make_shared<GUITest::LoggingPage>(log);
    host.setPageHandler(page);
    host.addItem(std::make_shared<GUITest::MouseLoggingWidget>("b", &host, log));
    host.addItem(std::make_shared<GUITest::MouseLoggingWidget>("a", &host, log));
    host.addItem(std::make_shared<GUITest::LoggingWidget>("plain", &host, log));
    const Timing::Time frame(static_cast<int32_t>(16));
    const std::string at = GUITest::text(Math::Vector2(10, guiY(20)));
    const std::string next = GUITest::text(Math::Vector2(30, guiY(5)));
    const std::string origin = GUITest::text(Math::Vector2(0, guiY(0)));

    mouse.moveTo(10, guiY(20));
    mouse.step();
    log.clear();
    host.update(frame);
    EXPECT_EQ(log, (Log{"a update", "b update", "plain update", "page update", "a moved " + origin + " " + at,
                        "b moved " + origin + " " + at, "page moved " + origin + " " + at}));

    // Pressed and released within one input update (a tap): both arrive.
    mouse.press(0);
    mouse.release(0);
    mouse.step();
    log.clear();
    host.update(frame);
    EXPECT_EQ(log, (Log{"a update", "b update", "plain update", "page update", "a down 0 " + at, "a up 0 " + at,
                        "b down 0 " + at, "b up 0 " + at, "page down 0 " + at, "page up 0 " + at}));

    // Buttons in arrival order, each where the pointer was, then the move.
    mouse.press(2);
    mouse.moveTo(30, guiY(5));
    mouse.press(0);
    mouse.step();
    log.clear();
    host.update(frame);
    // Per receiver, the order is all button events followed by the single move, and only then does
    // the next receiver start.
    EXPECT_EQ(log, (Log{"a update", "b update", "plain update", "page update", "a down 2 " + at,
                        "a down 0 " + next, "a moved " + at + " " + next, "b down 2 " + at, "b down 0 " + next,
                        "b moved " + at + " " + next, "page down 2 " + at, "page down 0 " + next,
                        "page moved " + at + " " + next}));

    // A release with no motion gives up events at the current point and no move.
    mouse.release(2);
    mouse.step();
    log.clear();
    host.update(frame);
    EXPECT_EQ(log, (Log{"a update", "b update", "plain update", "page update", "a up 2 " + next, "b up 2 " + next,
                        "page up 2 " + next}));
}

// The page's click handler removes the clicked button and z later and adds m added while the host
// is still walking its widgets.
TEST(GUIPageHostTest, ClickHandlersMayChangeTheWidgetsDuringTheWalk) {
    GUITest::ScriptedMouse mouse;
    Log log;
    ButtonPage shown(log, "a button");
    GUI::GUIPageHost& host = shown.host;
    std::shared_ptr<GUITest::LoggingPage>& page = shown.page;
    std::shared_ptr<GUI::ClickableWidget>& button = shown.button;
    auto later = std::make_shared<GUITest::MouseLoggingWidget>("z later", &host, log);
    host.addItem(later);
    auto added = std::make_shared<GUITest::MouseLoggingWidget>("m added", &host, log);
    // This runs inside onButtonClicked, during the button's release handling, so the widget set
    // changes before the walk finishes.
    page->onClick = [&](GUI::ClickableWidget&) {
        host.removeItem(button);
        host.removeItem(later);
        host.addItem(added);
    };

    mouse.moveTo(10, guiY(10));
    mouse.press(0);
    mouse.step();
    host.update(Timing::Time());
    mouse.release(0);
    mouse.step();
    log.clear();
    host.update(Timing::Time());
    // The removed widget hears nothing more; the added one waits for the
    // next update.
    EXPECT_EQ(log, (Log{"z later update", "page update", "clicked a button",
                        "page up 0 " + GUITest::text(Math::Vector2(10, guiY(10)))}));
    // The removal has already unregistered the button's name.
    EXPECT_FALSE(host.getWidget("a button"));

    mouse.moveTo(20, guiY(10));
    mouse.step();
    log.clear();
    host.update(Timing::Time());
    // log[1] is the page update; the move then reaches m added, which reports the previous point
    // (10, guiY(10)).
    EXPECT_EQ(log[0], "m added update");
    EXPECT_EQ(log[2], "m added moved " + GUITest::text(Math::Vector2(10, guiY(10))) + " " +
                          GUITest::text(Math::Vector2(20, guiY(10))));
}

// A tap within one frame clicks a button; a page host shown again after the
// pointer left its button does not keep the button highlighted.
TEST(GUIPageHostTest, ATapClicksAndAReturningPageForgetsTheOldHover) {
    GUITest::ScriptedMouse mouse;
    Log log;
    ButtonPage shown(log, "button");
    GUI::GUIPageHost& host = shown.host;
    std::shared_ptr<GUI::ClickableWidget>& button = shown.button;

    mouse.moveTo(10, guiY(10));
    mouse.step();
    host.update(Timing::Time());
    // A single update with the pointer inside the enabled button is enough to show the hover.
    EXPECT_EQ(GUI::ClickableWidget::stateHovered, button->getState());
    mouse.press(0);
    mouse.release(0);
    mouse.step();
    log.clear();
    host.update(Timing::Time());
    // The button turns the tap into a click before the page hears anything, and the page still
    // gets both the down and the up.
    EXPECT_EQ(log, (Log{"page update", "clicked button", "page down 0 " + GUITest::text(Math::Vector2(10, guiY(10))),
                        "page up 0 " + GUITest::text(Math::Vector2(10, guiY(10)))}));

    // Another page takes the updates while the pointer moves away and rests.
    mouse.moveTo(200, guiY(200));
    mouse.step();
    // The host updates only after a second step with no new input, and the button is still
    // expected to return to idle.
    mouse.step();
    host.update(Timing::Time());
    EXPECT_EQ(GUI::ClickableWidget::stateIdle, button->getState());
}

}  // namespace
