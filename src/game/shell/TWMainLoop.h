#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/engine/MainLoop.h"
#include "foundation/event/Enabler.h"
#include "foundation/event/RequestMainMenuPageEvent.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/event/TriggerEventEnabler.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "game/shell/GameWindow.h"
#include "game/shell/UserFiles.h"

#include <AL/alc.h>

namespace Project {
namespace Audio {
class GlobalAudioManager;
class GlobalBufferManager;
}  // namespace Audio
namespace Input {
class GlobalInputManager;
}
namespace OpenGL {
class GlobalOpenGLManager;
}
namespace Particle {
class GlobalParticleManager;
}
namespace Resource {
class GlobalResourceManager;
}
namespace Shader {
class GlobalShaderManager;
}
namespace Texture {
class GlobalSpriteManager;
class GlobalStringTextureManager;
class GlobalTextureManager;
}  // namespace Texture
namespace Engine {
class SubLoop;
}
namespace TWWeapon {
class SettingAccessStats;
}

namespace TWGame {

class GameLoop;
class GlobalBGMManager;
class GlobalGUIAudio;
class GlobalLevelManager;
class MainMenuLoop;

// The application's main loop: starts the window (GameWindow) and OpenAL,
// has the user files (UserFiles) placed, loaded and saved, owns the global
// managers and both sub-loops, handles the window events (screenshots,
// settings reload, replay prompt, quit, resize) and runs one frame of the
// current sub-loop (the game while a level runs, else the menu). Other parts
// of the game reach it only through the level-start and menu-page requests
// and the return-to-menu, quit, save and reload-preferences triggers.
class TWMainLoop : public Engine::MainLoop, public Event::TriggerEventEnabler, public Event::Enabler {
public:
    TWMainLoop();
    ~TWMainLoop() override;

    TWMainLoop(const TWMainLoop&) = delete;
    TWMainLoop& operator=(const TWMainLoop&) = delete;

    bool initialize() override;
    void shutdown() override;
    bool isPaused() const override { return false; }
    bool isDone() const override { return finished; }
    void update(const Timing::Time& frameTime) override;
    void handleEvents() override;
    std::uint32_t getTargetFrameRate() const override { return 60; }

    // 3 back to the menu, 4 quit, 5 save the preferences (the machine's and
    // the slot's) and the mapping, 6 reload the slot's and the mapping.
    void onTrigger(Event::TriggerType trigger) override;
    void onRequestStartLevel(const std::shared_ptr<const Event::RequestStartLevelEvent>& event);
    void onRequestMainMenuPage(const std::shared_ptr<const Event::RequestMainMenuPageEvent>& event);

    // One window event, as handleEvents hands each pending one.
    void handleEvent(const SDL_Event& event);

    Engine::SubLoop* getCurrentSubLoop() const;
    bool isInGame() const { return inGame; }
    const std::shared_ptr<GameLoop>& getGameLoop() const { return gameLoop; }

    // The settings looked up in the last full second (the debug display's
    // count), and the counts it reads from.
    std::uint32_t getSettingLookupsLastSecond() const { return settingLookupsLastSecond; }
    const TWWeapon::SettingAccessStats* getSettingAccessStats() const { return settingStats.get(); }
    // Once a second by the clock (now), the debug display takes the total of
    // the lookups counted since its last reading and starts it again.
    void readSettingLookups(const Timing::Time& now);
    // What made initialize fail, in a few words for the player; empty while
    // nothing failed.
    const std::string& getStartupFailure() const { return startupFailure; }
    // The user directories and the preference and mapping files in them;
    // initialize sets them up before anything else.
    UserFiles& getUserFiles() { return userFiles; }
    const UserFiles& getUserFiles() const { return userFiles; }

    // Plays the replay file in the level it was recorded in.
    void startReplay(const std::string& path);
    void startLevel(const std::string& mapPath);
    void leaveGame();
    void quit();

private:
    // Records what failed for getStartupFailure; gives false.
    bool failStartup(const std::string& what);
    // Opens the sound device; without one the game runs silently and says
    // so in one line on stderr.
    void initAudio();
    bool openAudioDevice();
    void selectController();
    void registerResourceTypes();
    void createManagers();
    void loadResourceLists();
    void createMenuLoop();
    void createGameLoop();
    void releaseManagers();
    void countSettingLookups();

    bool finished;
    bool inGame;
    GameWindow window;
    bool audioStarted;
    ALCdevice* audioDevice;
    ALCcontext* audioContext;

    std::shared_ptr<GameLoop> gameLoop;
    std::shared_ptr<MainMenuLoop> mainMenuLoop;

    std::shared_ptr<Input::GlobalInputManager> inputManager;
    std::shared_ptr<OpenGL::GlobalOpenGLManager> openGLManager;
    std::shared_ptr<Shader::GlobalShaderManager> shaderManager;
    std::shared_ptr<Texture::GlobalSpriteManager> spriteManager;
    std::shared_ptr<Texture::GlobalTextureManager> textureManager;
    std::shared_ptr<Texture::GlobalStringTextureManager> stringTextureManager;
    std::shared_ptr<Resource::GlobalResourceManager> resourceManager;
    std::shared_ptr<Audio::GlobalBufferManager> bufferManager;
    std::shared_ptr<Audio::GlobalAudioManager> audioManager;
    std::shared_ptr<Particle::GlobalParticleManager> particleManager;
    std::shared_ptr<GlobalLevelManager> levelManager;
    std::shared_ptr<GlobalGUIAudio> guiAudio;
    std::shared_ptr<GlobalBGMManager> bgmManager;

    std::string startupFailure;
    UserFiles userFiles;

    // Fed by the settings manager from initialize to the destructor.
    std::unique_ptr<TWWeapon::SettingAccessStats> settingStats;
    std::uint32_t settingLookupsLastSecond;
    Timing::Time nextSettingReading;

    Setting::SettingHandle settingReloadSetting;
};

}  // namespace TWGame
}  // namespace Project
