// The settings pages without a window: what each option shows and how a
// click steps it, the volume sliders, and leaving, which saves the slot's
// preferences and the machine's and returns to where the page was opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/event/EventTypes.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MainMenuSettingPageHandler.h"
#include "game/menu/MenuTestSupport.h"
#include "game/menu/PauseMenu.h"
#include "game/menu/PauseSettingPageHandler.h"
#include "game/play/GlobalLevelManager.h"
#include "game/shell/TWMainLoop.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/SliderWidget.h"

using namespace Project;
using namespace Project::TWGame;

namespace {

// Each test starts from the same stored values: fullscreen off, multisampling on, view area index
// 0, low particles, background lights on and music at half volume. This lets a test predict every
// label before it clicks anything.
class SettingPageTest : public MenuServicesTest {
protected:
    void SetUp() override {
        startServices(
            "pauseMenu.defaultFont = sans\n"
            "pauseMenu.buttonFont = sans\n"
            "pauseMenu.headerFont = sans\n"
            "display.fullscreen = 0\n"
            "display.multisample = 1\n"
            "camera.viewAreaIndex = 0\n"
            "particle.settingHigh = 0\n"
            "render.drawBGLights = 1\n"
            "audio.volume.soundEffect = 1.0\n"
            "audio.volume.music = 0.5\n"
            "audio.volume.interface = 1.0\n");
    }

    // Reads lines of the form "{name} count {item} ..." into the path array resource map. Each
    // test adds the view area names or the save key lists this way before it calls startMenu.
    void addPathArray(const std::string& text) {
        std::istringstream list(text);
        resources->getResourceMap(Resource::pathArrayType)->readList(list, "", false);
    }

    // The main menu with its settings page, and the page's widgets.
    void startMenu() {
        levels = std::make_shared<GlobalLevelManager>();
        // The fixture keeps the shared pointer, so the level manager stays alive as long as the
        // menu it was installed for.
        GlobalLevelManager::setInstance(levels);
        menu.reset(new MainMenuLoop());
        ASSERT_TRUE(menu->initialize());
        // The dynamic cast yields null if the settings page is not a MainMenuSettingPageHandler,
        // and the next assertion stops there.
        page = std::dynamic_pointer_cast<MainMenuSettingPageHandler>(menu->getPage(MainMenuLoop::settingsPage));
        ASSERT_TRUE(page && page->getHost());
    }
    std::shared_ptr<GUI::TextureRowSequenceWidget> option(const std::string& name) const {
        return pageText(*page, name);
    }
    void click(const std::string& name) { clickOn(*page, name); }
    // On/off options are stored as 0 and 1, so reading every key as an int covers all the options
    // the table checks.
    int setting(const char* key) const { return settings->get(key).getInt(); }

    std::shared_ptr<GlobalLevelManager> levels;
    std::unique_ptr<MainMenuLoop> menu;
    std::shared_ptr<MainMenuSettingPageHandler> page;
};

TEST_F(SettingPageTest, ClickingAnOptionStepsItsSettingAndItsLabel) {
    addPathArray("{setting/viewAreaNames} 3 {Close} {Middle} {Wide}\n");
    startMenu();
    menu->showPage(MainMenuLoop::settingsPage);
    EXPECT_EQ("Fullscreen: Off", widgetText(*option("fullscreen")));
    EXPECT_EQ("Multisampling: On", widgetText(*option("multisample")));
    EXPECT_EQ("View Area: Close", widgetText(*option("viewArea")));
    EXPECT_EQ("Particles: Low", widgetText(*option("particles")));
    EXPECT_EQ("Background Lighting: On", widgetText(*option("bgLights")));
    // The handler's own label puts an <i> tag before the value, but the text the widget shows does
    // not contain it.
    EXPECT_EQ("Fullscreen: <i>Off", page->optionLabel(SettingPageHandler::fullscreenOption));

    // All rows run in order on the same page, so the three viewArea rows step the index 0 to 1, 1
    // to 2, and then wrap from 2 back to 0 after the third name.
    struct Case {
        const char* name;
        const char* key;
        int after;
        const char* shown;
    } cases[] = {
        {"fullscreen", "display.fullscreen", 1, "Fullscreen: On"},
        {"multisample", "display.multisample", 0, "Multisampling: Off"},
        {"particles", "particle.settingHigh", 1, "Particles: High"},
        {"bgLights", "render.drawBGLights", 0, "Background Lighting: Off"},
        {"viewArea", "camera.viewAreaIndex", 1, "View Area: Middle"},
        {"viewArea", "camera.viewAreaIndex", 2, "View Area: Wide"},
        {"viewArea", "camera.viewAreaIndex", 0, "View Area: Close"},
    };
    for (const Case& c : cases) {
        click(c.name);
        EXPECT_EQ(c.after, setting(c.key)) << c.name;
        EXPECT_EQ(c.shown, widgetText(*option(c.name)));
    }

    // An index stored by hand counts modulo the names, a negative one as
    // the large unsigned number it is (2^32 - 2 = 2 mod 3).
    for (int stored : {7, -2}) {
        settings->set("camera.viewAreaIndex", Setting::SettingValue(stored));
        // Showing the page again is what makes it read the index stored by hand.
        menu->showPage(MainMenuLoop::settingsPage);
        const int shown = stored == 7 ? 1 : 2;
        const char* const names[] = {"Close", "Middle", "Wide"};
        EXPECT_EQ(std::string("View Area: ") + names[shown], widgetText(*option("viewArea"))) << stored;
        click("viewArea");
        // The click steps from the shown index, not from the stored one. So 7 becomes 2 rather
        // than 8, and -2 becomes 0: (2 + 1) % 3.
        EXPECT_EQ((shown + 1) % 3, setting("camera.viewAreaIndex")) << stored;
    }
}

// No view area names are added here, so the label ends at the colon, and a click leaves the stored
// index 1 unchanged.
TEST_F(SettingPageTest, WithoutViewAreaNamesTheViewAreaStaysAsItIs) {
    settings->set("camera.viewAreaIndex", Setting::SettingValue(1));
    startMenu();
    menu->showPage(MainMenuLoop::settingsPage);
    EXPECT_EQ("View Area:", widgetText(*option("viewArea")));
    click("viewArea");
    EXPECT_EQ(1, setting("camera.viewAreaIndex"));
}

TEST_F(SettingPageTest, SlidersSetTheirChannelAndBackSavesWhatChanged) {
    // A global audio manager is installed, so the slider's change reaches a channel that can be
    // read back.
    auto audio = std::make_shared<Audio::GlobalAudioManager>();
    Audio::GlobalAudioManager::setInstance(audio);
    addPathArray(
        "{setting/preferenceSaveKeys} 1 {camera.viewAreaIndex}\n"
        "{setting/globalPreferenceSaveKeys} 2 {audio.volume.music} {display.fullscreen}\n");
    // These settings put both preference files in the test folder's user directory, under the
    // names read back at the end.
    settings->set("file.useDocumentsDirectory", Setting::SettingValue(0));
    settings->set("save.userFileDirectory", Setting::SettingValue(folder.file("user")));
    settings->set("save.preferencePath", Setting::SettingValue(std::string("slot.ini")));
    settings->set("save.globalPreferencePath", Setting::SettingValue(std::string("global.ini")));
    // The application loop writes the files when a page asks it to save.
    TWMainLoop application;
    application.getUserFiles().setUpUserDirectories();
    application.getUserFiles().createUserFileDirectory();
    application.enableTrigger(Event::SavePreferencesTrigger);

    startMenu();
    auto music = std::dynamic_pointer_cast<GUI::SliderWidget>(page->getHost()->getWidget("music"));
    ASSERT_TRUE(music);
    EXPECT_DOUBLE_EQ(0.5, music->getValue());  // built at the channel's volume
    music->setValue(0.25);                     // the player drags it
    // Dragging the music slider sets channel 1 and audio.volume.music together.
    EXPECT_FLOAT_EQ(0.25f, audio->getChannelVolume(1));
    EXPECT_DOUBLE_EQ(0.25, settings->get("audio.volume.music").getDouble());

    // Entering shows the stored volume; moving the knob there stores nothing.
    settings->set("audio.volume.music", Setting::SettingValue(0.75));
    // Opening the extra level select page first makes it the page the settings page was entered
    // from, which back must return to.
    menu->showPage(MainMenuLoop::extraLevelSelectPage);
    menu->showPage(MainMenuLoop::settingsPage);
    EXPECT_DOUBLE_EQ(0.75, music->getValue());
    EXPECT_FLOAT_EQ(0.25f, audio->getChannelVolume(1));

    click("fullscreen");
    click("viewArea");  // no names: unchanged, but still saved
    click("back");
    EXPECT_EQ(MainMenuLoop::extraLevelSelectPage, menu->getCurrentPage());
    std::ifstream slot(folder.file("user/slot.ini"));
    std::ifstream global(folder.file("user/global.ini"));
    std::stringstream slotText, globalText;
    slotText << slot.rdbuf();
    globalText << global.rdbuf();
    // The slot file holds only the key in preferenceSaveKeys. The global file holds only the two
    // keys in globalPreferenceSaveKeys, in list order. Music is saved as the stored 0.75, not the
    // channel's 0.25.
    EXPECT_EQ("camera.viewAreaIndex = 0\n", slotText.str());
    EXPECT_EQ("audio.volume.music = 0.75\ndisplay.fullscreen = 1\n", globalText.str());
}

// No startMenu here: the pause menu builds its own settings page, whose back button leads to
// mainPage instead of the page it was opened from.
TEST_F(SettingPageTest, ThePausePageHasTheSameOptionsAndGoesBackToTheMainPausePage) {
    PauseMenu pause;
    auto settingsPage = std::dynamic_pointer_cast<PauseSettingPageHandler>(pause.getPage(PauseMenu::settingPage));
    ASSERT_TRUE(settingsPage && settingsPage->getHost());
    pause.showPage(PauseMenu::settingPage);
    auto fullscreen = pageText(*settingsPage, "fullscreen");
    ASSERT_TRUE(fullscreen);
    EXPECT_EQ("Fullscreen: Off", widgetText(*fullscreen));
    clickOn(*settingsPage, "fullscreen");
    EXPECT_EQ(1, setting("display.fullscreen"));
    EXPECT_EQ("Fullscreen: On", widgetText(*fullscreen));
    clickOn(*settingsPage, "back");
    EXPECT_EQ(PauseMenu::mainPage, pause.getCurrentPage());
    pause.showPage(3);  // no such page
    EXPECT_EQ(PauseMenu::mainPage, pause.getCurrentPage());
}

TEST_F(SettingPageTest, ShowingAPausePageRefreshesItAndANumberThatIsNoPageChangesNothing) {
    PauseMenu pause;
    auto settingsPage = std::dynamic_pointer_cast<PauseSettingPageHandler>(pause.getPage(PauseMenu::settingPage));
    ASSERT_TRUE(settingsPage);
    pause.showPage(PauseMenu::settingPage);
    auto fullscreen = pageText(*settingsPage, "fullscreen");
    ASSERT_TRUE(fullscreen);
    ASSERT_EQ("Fullscreen: Off", widgetText(*fullscreen));

    // The setting changes behind the page's back; only showing the page
    // again reads it.
    Setting::SettingManager::getInstance()->set("display.fullscreen", Setting::SettingValue(1));
    // Each of these numbers is no page: the current page stays the settings page, and its label is
    // not re-read.
    for (int page : {3, -1, 99}) {
        SCOPED_TRACE(page);
        pause.showPage(page);
        EXPECT_EQ(PauseMenu::settingPage, pause.getCurrentPage());
        EXPECT_EQ("Fullscreen: Off", widgetText(*fullscreen));
    }
    // Showing the settings page again re-reads the changed setting.
    pause.showPage(PauseMenu::settingPage);
    EXPECT_EQ("Fullscreen: On", widgetText(*fullscreen));
}

}  // namespace
