#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputMapper.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "support/GameFolderTest.h"

using namespace Project;

namespace {

// The application loop with a script: on given frames it raises a level
// start or pushes window events, as a player would. Frames keep their real
// pacing, so every frame in a level runs at least one world step.
class ScriptedMainLoop : public TWGame::TWMainLoop {
public:
    struct Step {
        int frame;
        SDL_Event event;
        bool startLevel;
    };

    void addKey(int frame, SDLKey key) {
        SDL_Event event = {};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        script.push_back(Step{frame, event, false});
    }
    void addQuit(int frame) {
        SDL_Event event = {};
        event.type = SDL_QUIT;
        script.push_back(Step{frame, event, false});
    }
    void addLevelStart(int frame) { script.push_back(Step{frame, SDL_Event(), true}); }

    // What the file select page does when the player picks save slot 0: the
    // title screen clears the slot's file names, so nothing of a slot is
    // written before one is chosen.
    static void chooseSlot0() {
        Setting::SettingManager* settings = Setting::SettingManager::getInstance();
        settings->set("save.preferencePath", Setting::SettingValue(std::string("filePreferences0.ini")));
        settings->set("save.inputMappingPath", Setting::SettingValue(std::string("fileInputMapping0.ini")));
        Event::GlobalEventHandler::getInstance()->dispatchTrigger(Event::ReloadPreferencesTrigger);
    }

    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        ++frames;
        if (frames == 1) glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
        if (isInGame() && !getGameLoop()->isPaused()) fadeSeen = getGameLoop()->getFade();
        for (Step& step : script) {
            if (step.frame != frames) continue;
            if (step.startLevel) {
                chooseSlot0();
                Event::GlobalEventHandler::getInstance()->dispatchEvent(
                    std::make_shared<Event::RequestStartLevelEvent>("map/sampleLevel.fhm"));
                startedInGame = isInGame();
            } else {
                SDL_PushEvent(&step.event);
            }
        }
        if (frames == pauseCheckFrame) pausedSeen = isInGame() && getGameLoop()->isPaused();
        // A script that went wrong must not run for ever.
        if (frames > 600) quit();
    }

    int frames = 0;
    int pauseCheckFrame = -1;
    bool startedInGame = false;
    bool pausedSeen = false;
    float fadeSeen = -1.0f;
    GLint stencilBits = 0;
    std::vector<Step> script;
};

class TWMainLoopGLTest : public GameFolderTest {
protected:
    TWMainLoopGLTest() : GameFolderTest("twmainloop-gl-home") {}

    // What main does before it runs the loop, plus the test's lists and a
    // fade fast enough to be over after one frame.
    void startProcess() {
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        settings->set("resourceFile.pathArray", Setting::SettingValue(std::string(PROJECT_FIXTURE_DIR) + "/shell/paths.par"));
        settings->set("render.screenFadeRate", Setting::SettingValue(1000.0));
    }

    void endProcess() {
        events.reset();
        settings.reset();
    }

    std::string userFile(const std::string& name) const {
        return home + "/Documents/ClockworkFloors/save/" + name;
    }

    static std::vector<std::string> keysOf(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> keys;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty()) keys.push_back(line.substr(0, line.find(' ')));
        }
        return keys;
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
};

TEST_F(TWMainLoopGLTest, PlaysTheSampleLevelAndKeepsPreferencesAcrossRuns) {
    startProcess();
    {
        ScriptedMainLoop loop;
        loop.addLevelStart(2);
        loop.addKey(6, SDLK_F3);
        loop.addKey(8, SDLK_ESCAPE);
        loop.pauseCheckFrame = 10;
        loop.addQuit(12);
        loop.run();

        EXPECT_TRUE(loop.startedInGame);
        EXPECT_TRUE(loop.pausedSeen);
        EXPECT_EQ(0.0f, loop.fadeSeen);
        EXPECT_LT(loop.frames, 20);
        EXPECT_EQ(home + "/Documents/ClockworkFloors/", loop.getUserFiles().getBaseDirectory());
        // The window the game asked for: with a stencil, the background
        // lights sum on the screen rather than through a buffer.
        EXPECT_GE(loop.stencilBits, 8);

        // The picture: the level's dark background and its lighter walls.
        SDL_Surface* shot = SDL_LoadBMP((home + "/Documents/ClockworkFloors/screenshots/0.bmp").c_str());
        ASSERT_NE(nullptr, shot);
        EXPECT_EQ(1024, shot->w);
        EXPECT_EQ(768, shot->h);
        SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, shot->w, shot->h, 32, 0xFF, 0xFF00, 0xFF0000, 0);
        SDL_BlitSurface(shot, nullptr, rgb, nullptr);
        int background = 0, lighter = 0;
        SDL_LockSurface(rgb);
        for (int y = 0; y < rgb->h; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch);
            for (int x = 0; x < rgb->w; ++x) {
                int r = row[x] & 0xFF, g = (row[x] >> 8) & 0xFF, b = (row[x] >> 16) & 0xFF;
                if (r == 0x14 && g == 0x18 && b == 0x20) ++background;
                else if (r + g + b > 0x14 + 0x18 + 0x20 + 30) ++lighter;
            }
        }
        SDL_UnlockSurface(rgb);
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(shot);
        EXPECT_GT(background, 1024 * 768 / 10);
        EXPECT_GT(lighter, 1000);

        // Closing wrote all three files, the preferences in key order.
        EXPECT_EQ((std::vector<std::string>{"audio.volume.music", "display.fullscreen", "display.height", "display.width"}),
                  keysOf(userFile("globalPreferences.ini")));
        EXPECT_EQ((std::vector<std::string>{"audio.volume.soundEffect", "camera.viewAreaIndex", "save.progress"}),
                  keysOf(userFile("filePreferences0.ini")));
        EXPECT_TRUE(std::filesystem::is_regular_file(userFile("fileInputMapping0.ini")));

        // A second close saves nothing more.
        std::filesystem::remove(userFile("filePreferences0.ini"));
        loop.quit();
        EXPECT_FALSE(std::filesystem::exists(userFile("filePreferences0.ini")));
    }
    endProcess();

    // Changes made during a run come back at the next start.
    startProcess();
    {
        ScriptedMainLoop loop;
        loop.addQuit(2);
        ASSERT_TRUE(loop.initialize());
        ScriptedMainLoop::chooseSlot0();
        settings->set("audio.volume.music", Setting::SettingValue(0.25));
        settings->set("save.progress", Setting::SettingValue(2));
        Input::GlobalInputManager::getInstance()->getMapper(0)->clearAction(2);  // no more jump
        loop.quit();
        loop.shutdown();
    }
    endProcess();

    startProcess();
    {
        ScriptedMainLoop loop;
        ASSERT_TRUE(loop.initialize());
        EXPECT_DOUBLE_EQ(0.25, settings->get("audio.volume.music").getDouble());
        EXPECT_EQ(2, settings->get("save.progress").getInt());
        const Input::InputMapper* mapper = Input::GlobalInputManager::getInstance()->getMapper(0);
        ASSERT_NE(nullptr, mapper);
        EXPECT_FALSE(mapper->getActions(2).hasNext());
        EXPECT_TRUE(mapper->getActions(0).hasNext());
        loop.shutdown();
    }
    endProcess();
}

// A display size of 0 or less saved in the preferences used to make every
// later start fail at once; it falls back to the default size, which the
// preferences then keep. Settings that plan billions of zero-length world
// steps a frame run none, so the game still answers the close request.
TEST_F(TWMainLoopGLTest, NonsensePreferencesStillStartAndQuit) {
    std::filesystem::create_directories(userFile(""));
    std::ofstream(userFile("globalPreferences.ini")) << "display.width = 0\ndisplay.height = -3\n";
    startProcess();
    settings->set("world.maxWorldTimestep", Setting::SettingValue(0));
    settings->set("world.maxTimestepsPerFrame", Setting::SettingValue(2000000000));
    {
        ScriptedMainLoop loop;
        loop.addLevelStart(2);
        loop.addQuit(5);
        EXPECT_TRUE(loop.run());
        EXPECT_TRUE(loop.startedInGame);
        EXPECT_LT(loop.frames, 20);
    }
    endProcess();
    std::ifstream in(userFile("globalPreferences.ini"));
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, saved.find("display.width = 1024")) << saved;
    EXPECT_NE(std::string::npos, saved.find("display.height = 768")) << saved;
}

}  // namespace
