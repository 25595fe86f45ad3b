// The real game under a display, driven by a player's clicks and keys: the
// settings page of the main menu, the custom level page listing two levels
// from the player's level folder (one made for a newer version), a custom
// level started and paused, the pause menu's settings and controls pages
// with "jump" remapped to K, the credits and the end sequence. Each page is
// saved as a screenshot in screenshots/menus/ under the folder the test ran
// in.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/RequestMainMenuPageEvent.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/CustomLevelListWidget.h"
#include "game/menu/CustomLevelSelectPageHandler.h"
#include "game/menu/EndSequencePageHandler.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MainMenuPageHandler.h"
#include "game/menu/MenuTestSupport.h"
#include "game/menu/PauseControlPageHandler.h"
#include "game/menu/PauseMenu.h"
#include "game/menu/PauseMenuPageHandler.h"
#include "game/menu/PointerScript.h"
#include "game/play/GameLoop.h"
#include "game/shell/Screenshots.h"
#include "game/shell/TWMainLoop.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/GUIWidget.h"
#include "support/GameFolderTest.h"

using namespace Project;

namespace {

// Pixel counts of a screenshot: reddish text, near-white text, and all.
struct PixelCounts {
    long red = 0;
    long white = 0;
    long total = 0;
};

// Returns all zeros when the BMP cannot be loaded, so a missing shot fails the test's total count
// check.
PixelCounts countPixels(const std::string& path) {
    PixelCounts counts;
    SDL_Surface* shot = SDL_LoadBMP(path.c_str());
    if (!shot) return counts;
    // 32-bit masks put red in the lowest byte, green in the next and blue in the third, with no
    // alpha. The blit converts whatever format the file has into this layout.
    SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, shot->w, shot->h, 32, 0xFF, 0xFF00, 0xFF0000, 0);
    SDL_BlitSurface(shot, nullptr, rgb, nullptr);
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are found through the pitch, since a row can be longer than w × 4 bytes.
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) {
            const int r = row[x] & 0xFF, g = (row[x] >> 8) & 0xFF, b = (row[x] >> 16) & 0xFF;
            // A pixel counts as red when red is above 200 and exceeds green and blue by more than
            // 60 each; (230, 100, 100) counts, (230, 200, 100) does not.
            counts.red += r > 200 && r - g > 60 && r - b > 60;
            counts.white += r > 220 && g > 220 && b > 220;
            ++counts.total;
        }
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
    return counts;
}

// The application loop, never sleeping, running a script of steps. An
// action step runs once, a few frames after the one before; a waiting step
// is tried every frame until it finds what it waits for (or gives up). A
// click moves the pointer onto a widget, then presses and releases the left
// button on later frames.
class PlayerScript : public TWGame::TWMainLoop {
public:
    explicit PlayerScript(const std::string& shotFolder) : shotFolder(shotFolder) {}

    // Steps report whether they found what they looked for; the names of
    // those that did are kept in order.
    void then(const std::string& name, std::function<bool()> act) { steps.push_back(Step{name, act, false}); }
    void waitFor(const std::string& name, std::function<bool()> condition) {
        steps.push_back(Step{name, condition, true});
    }

    // Steps run only on frames at or after nextAt. An action step that finds nothing still
    // advances but leaves its name out of done. A waiting step is retried every frame until
    // giveUpAt, and past that frame the loop quits. For an action run on frame 50, the next step
    // is tried from frame 60 and given up after frame 20060.
    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        ++frames;
        if (frames < nextAt) return;
        if (next >= steps.size() || frames > giveUpAt) {
            quit();
            return;
        }
        const Step& step = steps[next];
        const bool found = step.act();
        if (step.waiting && !found) return;
        if (found) done.push_back(step.name);
        ++next;
        nextAt = frames + framesPerStep;
        giveUpAt = nextAt + maxWaitFrames;
    }

    // Lets the pointer script act on the current frame number before the base loop handles this
    // frame's events.
    void handleEvents() override {
        pointer.pump(frames);
        TWMainLoop::handleEvents();
    }

    TWGame::MainMenuLoop* menu() const {
        return isInGame() ? nullptr : dynamic_cast<TWGame::MainMenuLoop*>(getCurrentSubLoop());
    }
    // Gives a host only for the page now current, so a click aimed at a page that has not appeared
    // yet returns false.
    GUI::GUIPageHost* menuPage(int page) const {
        TWGame::MainMenuLoop* loop = menu();
        return loop && loop->getCurrentPage() == page ? loop->getPage(page)->getHost() : nullptr;
    }
    // Gives a host only while a game runs, it is paused and the requested pause page is current.
    GUI::GUIPageHost* pausePage(int page) const {
        if (!isInGame() || !getGameLoop()->isPaused()) return nullptr;
        TWGame::PauseMenu& pause = getGameLoop()->getPauseMenu();
        return pause.getCurrentPage() == page ? pause.getPage(page)->getHost() : nullptr;
    }

    // Clicks the widget's middle; false when the page or the widget is not shown.
    bool click(GUI::GUIPageHost* host, const std::string& name) {
        // A missing page turns into a null widget, which clickWidget reports as not found.
        return pointer.clickWidget(host ? host->getWidget(name).get() : nullptr, frames);
    }
    bool clickAt(double guiX, double guiY) {
        pointer.clickAt(guiX, guiY, frames);
        return true;
    }
    // Puts a bare key event on SDL's queue for the loop's next event pass. A press and its release
    // are pushed separately, so a step can hold a key across frames.
    static void pushKey(SDLKey key, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // Draws the frame again and writes it beside the other screenshots.
    std::string shoot(const std::string& name) {
        getCurrentSubLoop()->render();
        std::filesystem::create_directories(shotFolder);
        const std::string path = shotFolder + "/" + name + ".bmp";
        // An empty path tells the step that the shot was not written.
        return TWGame::Screenshots::writeScreenshot(path) ? path : std::string();
    }

    std::vector<std::string> done;

protected:
    // Empty so the loop never sleeps between frames.
    void delay(const Timing::Time&) override {}

private:
    struct Step {
        std::string name;
        std::function<bool()> act;
        bool waiting;
    };
    // Frames between one step and the next, and the frames a waiting step may take before the loop
    // quits.
    static const int framesPerStep = 10;
    static const int maxWaitFrames = 20000;

    std::string shotFolder;
    std::vector<Step> steps;
    size_t next = 0;
    int frames = 0;
    int nextAt = framesPerStep;
    int giveUpAt = framesPerStep + maxWaitFrames;
    PointerScript pointer;
};

class MenuPagesGLTest : public GameFolderTest {
protected:
    MenuPagesGLTest()
        : GameFolderTest("menu-pages-gl-home"), shotFolder((std::filesystem::current_path() / "screenshots" / "menus").string()) {}

    // A copy of the first story level under another name, for a version of
    // the game's map profile.
    void writeCustomLevel(const std::string& file, const std::string& name, const std::string& profile) {
        // Replaces only the first match of each text, and leaves the level unchanged when a text
        // is absent.
        std::ifstream in(std::string(PROJECT_DATA_DIR) + "/level/story/lobby.fhm");
        std::stringstream text;
        text << in.rdbuf();
        std::string level = text.str();
        auto replace = [&level](const std::string& from, const std::string& to) {
            const size_t at = level.find(from);
            if (at != std::string::npos) level.replace(at, from.size(), to);
        };
        // A profile other than the game's own marks the level as made for another version.
        replace("{ClockworkFloors}", "{" + profile + "}");
        replace("{Lobby}", "{" + name + "}");
        replace("{Story}", "{Test}");
        const std::filesystem::path folder = std::filesystem::path(home) / "Documents" / "ClockworkFloors" / "levels";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / file) << level;
    }

    std::string userFile(const std::string& name) const {
        return home + "/Documents/ClockworkFloors/save/" + name;
    }

    std::string shotFolder;
};

TEST_F(MenuPagesGLTest, SettingsControlsCustomLevelsAndCreditsInTheRealGame) {
    writeCustomLevel("playable.fhm", "Garden Walk", "ClockworkFloors");
    writeCustomLevel("newer.fhm", "From The Future", "ClockworkFloors-2");
    auto settings = std::make_shared<Setting::SettingManager>("config.ini");
    Setting::SettingManager::setInstance(settings);
    auto events = std::make_shared<Event::GlobalEventHandler>();
    Event::GlobalEventHandler::setInstance(events);
    // Short slides: the whole end sequence in under two seconds.
    settings->set("mainMenu.endSequence.fadeDuration", Setting::SettingValue(150));
    settings->set("mainMenu.endSequence.lingerDuration", Setting::SettingValue(200));
    settings->set("mainMenu.endSequence.advanceDelay", Setting::SettingValue(50));
    using TWGame::MainMenuLoop;
    using TWGame::PauseMenu;

    // Everything the checks need is copied out of the loop before it is destroyed at the end of
    // the block.
    std::vector<std::string> rows;
    std::string particlesLabel, jumpLabel, capturePrompt;
    std::vector<std::string> done;
    std::string settingsShot, customShot, pauseSettingsShot, controlsShot, creditsShot, endShot;
    bool incompatibleShown = false, startShownForPlayable = false;
    {
        PlayerScript loop(shotFolder);
        auto step = [&loop](const std::string& what, std::function<bool()> act) { loop.then(what, act); };
        // Gives an empty string when the page is not shown or the widget has no text row.
        auto text = [](GUI::GUIPageHost* host, const std::string& name) {
            auto widget = host ? std::dynamic_pointer_cast<GUI::TextureRowSequenceWidget>(host->getWidget(name)) : nullptr;
            return widget ? widgetText(*widget) : std::string();
        };
        step("start", [&] { return loop.click(loop.menuPage(MainMenuLoop::titlePage), "startGame"); });
        step("slot", [&] { return loop.click(loop.menuPage(MainMenuLoop::fileSelectPage), "fileButton0"); });
        step("settings", [&] { return loop.click(loop.menuPage(MainMenuLoop::storyLevelSelectPage), "settings"); });
        // One click on the particles button, which the checks below see as "Particles: Low" on the
        // page and as particle.settingHigh = 0 on disk.
        step("particles", [&] { return loop.click(loop.menuPage(MainMenuLoop::settingsPage), "particles"); });
        step("settings shot", [&] {
            particlesLabel = text(loop.menuPage(MainMenuLoop::settingsPage), "particles");
            settingsShot = loop.shoot("settings-main-menu");
            return !settingsShot.empty();
        });
        step("settings back", [&] { return loop.click(loop.menuPage(MainMenuLoop::settingsPage), "back"); });
        // The story page's "customLevel1" button leads to the user level select page.
        step("custom levels", [&] {
            return loop.click(loop.menuPage(MainMenuLoop::storyLevelSelectPage), "customLevel1");
        });
        step("newer level", [&] {
            GUI::GUIPageHost* host = loop.menuPage(MainMenuLoop::userLevelSelectPage);
            auto list = host ? std::dynamic_pointer_cast<TWGame::CustomLevelListWidget>(host->getWidget("levelWidget"))
                             : nullptr;
            if (!list) return false;
            for (int row = 0; row < list->getRowCount(); ++row) rows.push_back(list->getRow(row).outline.name);
            // Sorted by name within the same author and category: the newer level is the first row.
            const Spatial::AlignedBox2D& box = list->getListBox();
            // The list's top is its max y, so half a row below it is the middle of the first row.
            return loop.clickAt(box.getCenter().x(), box.getMaxY() - 0.5 * list->getRowHeight());
        });
        step("custom shot", [&] {
            GUI::GUIPageHost* host = loop.menuPage(MainMenuLoop::userLevelSelectPage);
            // For the newer level, the page shows the incompatible label and hides the start
            // button.
            incompatibleShown = host && host->getWidget("incompatibleLabel")->isVisible() &&
                                !host->getWidget("startLevel")->isVisible();
            customShot = loop.shoot("custom-levels");
            return !customShot.empty();
        });
        step("playable level", [&] {
            GUI::GUIPageHost* host = loop.menuPage(MainMenuLoop::userLevelSelectPage);
            auto list = host ? std::dynamic_pointer_cast<TWGame::CustomLevelListWidget>(host->getWidget("levelWidget"))
                             : nullptr;
            if (!list) return false;
            const Spatial::AlignedBox2D& box = list->getListBox();
            // One and a half rows below the top is the middle of the second row.
            return loop.clickAt(box.getCenter().x(), box.getMaxY() - 1.5 * list->getRowHeight());
        });
        step("start level", [&] {
            GUI::GUIPageHost* host = loop.menuPage(MainMenuLoop::userLevelSelectPage);
            startShownForPlayable = host && host->getWidget("startLevel")->isVisible();
            return loop.click(host, "startLevel");
        });
        step("pause", [&] {
            if (!loop.isInGame()) return false;
            // Both Escape events are pushed in the same step, so the game sees one press and one
            // release.
            PlayerScript::pushKey(SDLK_ESCAPE, true);
            PlayerScript::pushKey(SDLK_ESCAPE, false);
            return true;
        });
        step("pause settings", [&] { return loop.click(loop.pausePage(PauseMenu::mainPage), "settings"); });
        step("pause settings shot", [&] {
            if (!loop.pausePage(PauseMenu::settingPage)) return false;
            pauseSettingsShot = loop.shoot("settings-pause-menu");
            return !pauseSettingsShot.empty();
        });
        step("pause settings back", [&] { return loop.click(loop.pausePage(PauseMenu::settingPage), "back"); });
        step("controls", [&] { return loop.click(loop.pausePage(PauseMenu::mainPage), "controls"); });
        step("jump row", [&] { return loop.click(loop.pausePage(PauseMenu::controlPage), "jump"); });
        // The prompt is read after the jump row was clicked but before K is pressed. K's release
        // comes in the next step, so the label is read once the key is back up.
        step("press K", [&] {
            capturePrompt = text(loop.pausePage(PauseMenu::controlPage), "jump");
            PlayerScript::pushKey(SDLK_k, true);
            return loop.pausePage(PauseMenu::controlPage) != nullptr;
        });
        step("controls shot", [&] {
            PlayerScript::pushKey(SDLK_k, false);
            jumpLabel = text(loop.pausePage(PauseMenu::controlPage), "jump");
            controlsShot = loop.shoot("controls-jump-remapped");
            return !controlsShot.empty();
        });
        step("controls back", [&] { return loop.click(loop.pausePage(PauseMenu::controlPage), "back"); });
        step("main menu", [&] { return loop.click(loop.pausePage(PauseMenu::mainPage), "mainMenu"); });
        // The level was started from the user level page, so leaving the game returns to that
        // page.
        step("title", [&] { return loop.click(loop.menuPage(MainMenuLoop::userLevelSelectPage), "titleScreen"); });
        step("credits", [&] { return loop.click(loop.menuPage(MainMenuLoop::titlePage), "credits"); });
        step("credits shot", [&] {
            if (!loop.menuPage(MainMenuLoop::creditsPage)) return false;
            creditsShot = loop.shoot("credits");
            return !creditsShot.empty();
        });
        // The level catalogue asks for the end sequence after the last story level.
        step("end sequence", [&] {
            // Dispatched directly, as the level catalogue would do after the last story level.
            events->dispatchEvent(std::make_shared<Event::RequestMainMenuPageEvent>(MainMenuLoop::endSequencePage));
            return loop.menuPage(MainMenuLoop::endSequencePage) != nullptr;
        });
        loop.waitFor("first slide shown", [&] {
            GUI::GUIPageHost* host = loop.menuPage(MainMenuLoop::endSequencePage);
            auto end = host ? std::dynamic_pointer_cast<TWGame::EndSequencePageHandler>(host->getPageHandler()) : nullptr;
            // A nonzero overlay alpha means the first slide is still fading in, so the wait
            // continues.
            if (!end || end->overlayAlpha() > 0.0f) return false;
            endShot = loop.shoot("end-sequence");
            return !endShot.empty();
        });
        loop.waitFor("story levels after the slides",
                     [&] { return loop.menuPage(MainMenuLoop::storyLevelSelectPage) != nullptr; });
        loop.run();
        // The names of found steps, in order. An action step that failed is missing here, which
        // shows where the run went wrong.
        done = loop.done;
    }
    // Released only after the loop is gone, since the loop used both until then.
    events.reset();
    settings.reset();

    EXPECT_EQ((std::vector<std::string>{"start", "slot", "settings", "particles", "settings shot", "settings back",
                                        "custom levels", "newer level", "custom shot", "playable level",
                                        "start level", "pause", "pause settings", "pause settings shot",
                                        "pause settings back", "controls", "jump row", "press K", "controls shot",
                                        "controls back", "main menu", "title", "credits", "credits shot",
                                        "end sequence", "first slide shown", "story levels after the slides"}),
              done);
    EXPECT_EQ("Particles: Low", particlesLabel);
    // Sorted by name: "From The Future" comes before "Garden Walk", which is why the first row was
    // the newer level.
    EXPECT_EQ((std::vector<std::string>{"From The Future", "Garden Walk"}), rows);
    EXPECT_TRUE(incompatibleShown);
    EXPECT_TRUE(startShownForPlayable);
    EXPECT_EQ("Press key/button to remap", capturePrompt);
    EXPECT_EQ("Jump: K", jumpLabel);

    // What the pictures show: text on every page; the newer level and the
    // "Incompatible Version" label in red on the custom level page.
    for (const std::string& shot : {settingsShot, pauseSettingsShot, controlsShot, creditsShot, customShot, endShot}) {
        const PixelCounts counts = countPixels(shot);
        // Each shot must have been written and read back at the full 1024 × 768 window size.
        EXPECT_EQ(1024L * 768L, counts.total) << shot;
        EXPECT_GT(counts.white, 500) << shot;
    }
    // The red text checked here is the newer level's row and its "Incompatible Version" label.
    EXPECT_GT(countPixels(customShot).red, 200);

    // Leaving the pages and then the game kept the choices on disk.
    std::ifstream mapping(userFile("fileInputMapping0.ini"));
    std::stringstream mappingText;
    mappingText << mapping.rdbuf();
    // The remapped jump is saved as key k in slot 0's input mapping file.
    EXPECT_NE(std::string::npos, mappingText.str().find("jump < name: {k} type: {key} >")) << mappingText.str();
    // The old space binding for jump is no longer in the file.
    EXPECT_EQ(std::string::npos, mappingText.str().find("jump < name: {space}")) << mappingText.str();
    std::ifstream global(userFile("globalPreferences.ini"));
    std::stringstream globalText;
    globalText << global.rdbuf();
    // The particles click saved the lower particle setting in the global preferences.
    EXPECT_NE(std::string::npos, globalText.str().find("particle.settingHigh = 0")) << globalText.str();
}

}  // namespace
