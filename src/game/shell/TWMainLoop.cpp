/*
 * Runs the game at the top level. It loads preferences, opens the window and OpenGL, starts
 * OpenAL, creates the global managers and registers each one as its singleton instance. Each
 * frame, it passes SDL events and updates to the current sub-loop, either the main menu or the
 * game. Triggers and request events switch between the two sub-loops, save or reload preferences,
 * and quit. A listener on the settings manager counts setting lookups, and the total is read once
 * a second. shutdown resets what each step ended, so it can run from both the loop and the
 * destructor.
 */
#include "game/shell/TWMainLoop.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alut.h>

#include <iostream>

#include "effect/GameParticleTypes.h"
#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/audio/GlobalBufferManager.h"
#include "foundation/event/EventTypes.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/timing/GlobalTimer.h"
#include "game/menu/MainMenuLoop.h"
#include "game/play/GameLoop.h"
#include "game/play/GlobalBGMManager.h"
#include "game/play/GlobalGUIAudio.h"
#include "game/play/GlobalLevelManager.h"
#include "game/shell/ReplayStarter.h"
#include "game/shell/Screenshots.h"
#include "game/shell/SettingAccessStats.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/opengl/GlobalOpenGLManager.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/text/FontResourceMap.h"
#include "graphics/texture/GlobalSpriteManager.h"
#include "graphics/texture/GlobalStringTextureManager.h"
#include "graphics/texture/GlobalTextureManager.h"
#include "graphics/texture/SpriteResourceMap.h"
#include "platform/StandardErrorSilencer.h"

namespace Project {
namespace TWGame {

namespace {

// Null when no settings manager instance exists, so every caller checks it first.
Setting::SettingManager* settings() {
    return Setting::SettingManager::getInstance();
}

// Only the text is lower-cased, so the pattern must already be lower case: "xbox" matches "Xbox
// 360 Pad".
bool containsIgnoreCase(const std::string& text, const std::string& pattern) {
    return Misc::containsSubstring(Misc::toLowerCase(text), pattern);
}

}  // namespace

TWMainLoop::TWMainLoop()
    : finished(false),
      inGame(false),
      audioStarted(false),
      audioDevice(nullptr),
      audioContext(nullptr),
      settingLookupsLastSecond(0) {
    // When no settings manager exists at construction, lookups are never counted during this
    // loop's life.
    countSettingLookups();
}

TWMainLoop::~TWMainLoop() {
    // A start-up that failed half-way never reaches shutdown through the
    // loop; what it started is ended here.
    shutdown();
    // The settings outlive this loop: they must not call into its counts.
    if (settingStats && settings()) settings()->setLookupListener(Setting::SettingManager::LookupListener());
}

bool TWMainLoop::initialize() {
    // Preferences are loaded before the window because initVideo reads the display settings.
    // audioManager is still empty at this point, since the managers are made only by
    // createManagers.
    userFiles.setUpUserDirectories();
    userFiles.createUserFileDirectory();
    userFiles.loadGlobalPreferences();
    userFiles.loadPreferences(audioManager.get());

    // Kept as a handle so F5 can check it on each key press.
    settingReloadSetting = Setting::findSetting("game.enableSettingReload");

    // A window or GL failure ends start-up before audio and the managers. The window's own text
    // becomes startupFailure, and the destructor ends whatever had started.
    if (!window.initVideo() || !window.initGL()) return failStartup(window.getFailure());
    // A failure to start audio does not stop start-up.
    initAudio();

    // The managers must exist before the menu and game loops are created and initialised.
    createManagers();
    createMenuLoop();
    createGameLoop();

    addObserver(std::make_shared<Event::MethodObserver<TWMainLoop, Event::RequestStartLevelEvent>>(
        this, &TWMainLoop::onRequestStartLevel));
    addObserver(std::make_shared<Event::MethodObserver<TWMainLoop, Event::RequestMainMenuPageEvent>>(
        this, &TWMainLoop::onRequestMainMenuPage));
    // These are exactly the four triggers that onTrigger acts on.
    enableTrigger(Event::QuitTrigger);
    enableTrigger(Event::ReloadPreferencesTrigger);
    enableTrigger(Event::ReturnToMainMenuTrigger);
    enableTrigger(Event::SavePreferencesTrigger);
    return true;
}

void TWMainLoop::shutdown() {
    // Everything holding GL objects or OpenAL sources goes while the
    // context and the device still exist.
    releaseManagers();
    if (audioContext) {
        // The context is made non-current before it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(audioContext);
        audioContext = nullptr;
    }
    if (audioDevice) {
        alcCloseDevice(audioDevice);
        audioDevice = nullptr;
    }
    window.close();
    if (audioStarted) {
        // alutExit comes last, after the window, and only when ALUT started.
        alutExit();
        audioStarted = false;
    }
}

void TWMainLoop::releaseManagers() {
    // The managers in the reverse order of their making, then the menu,
    // then the game with its play objects.
    bgmManager.reset();
    guiAudio.reset();
    levelManager.reset();
    particleManager.reset();
    audioManager.reset();
    bufferManager.reset();
    resourceManager.reset();
    stringTextureManager.reset();
    textureManager.reset();
    spriteManager.reset();
    shaderManager.reset();
    openGLManager.reset();
    inputManager.reset();
    mainMenuLoop.reset();
    // gameLoop is reset last, after the menu.
    gameLoop.reset();
}

bool TWMainLoop::failStartup(const std::string& what) {
    // Only the first failure is kept.
    if (startupFailure.empty()) startupFailure = what;
    return false;
}

// --- Audio and the controller ---

void TWMainLoop::initAudio() {
    std::string failure;
    {
        // The sound libraries' own complaints about a missing card; the
        // player gets the one line below instead.
        Platform::StandardErrorSilencer quiet;
        // ALUT starts here without opening a device, so openAudioDevice can choose one.
        if (!alutInitWithoutContext(nullptr, nullptr)) {
            // The error text is taken while stderr is still silenced, before anything else can
            // change ALUT's error state.
            failure = std::string("OpenAL did not start: ") + alutGetErrorString(alutGetError());
        } else {
            audioStarted = true;
            if (!openAudioDevice()) {
                failure = std::string("no OpenAL sound device could be opened: ") +
                          alutGetErrorString(alutGetError());
            }
        }
    }
    if (!failure.empty()) {
        // A player without a sound card still plays: with no context every
        // sound of the game is a call that does nothing (Audio::hasAudioOutput).
        std::cerr << "game: playing without sound: " << failure << std::endl;
        return;
    }
    // The distance model is set only when a context exists.
    alDistanceModel(AL_EXPONENT_DISTANCE_CLAMPED);
}

bool TWMainLoop::openAudioDevice() {
    // The "OpenAL Soft" device is tried first, with a context of the loop's own.
    audioDevice = alcOpenDevice("OpenAL Soft");
    if (audioDevice) {
        audioContext = alcCreateContext(audioDevice, nullptr);
        if (audioContext && alcMakeContextCurrent(audioContext)) return true;
        // A half-made device and context are closed, and both pointers cleared, before falling
        // back.
        if (audioContext) alcDestroyContext(audioContext);
        alcCloseDevice(audioDevice);
        audioContext = nullptr;
        audioDevice = nullptr;
    }
    // The default device, with ALUT's own context.
    alutExit();
    audioStarted = false;
    if (!alutInit(nullptr, nullptr)) return false;
    audioStarted = true;
    return true;
}

void TWMainLoop::selectController() {
    // The first joystick whose name contains "xbox" in any letter case becomes player 0's; with no
    // match, the assignment is left as it was.
    for (int i = 0; i < inputManager->getJoystickCount(); ++i) {
        std::shared_ptr<Input::Joystick> joystick = inputManager->getJoystick(i);
        if (joystick && containsIgnoreCase(joystick->getName(), "xbox")) {
            inputManager->setPlayerJoystick(i, 0);
            return;
        }
    }
}

// --- Managers and sub-loops ---

void TWMainLoop::registerResourceTypes() {
    // The classes of every resource type must be known before the first
    // list is read.
    Animation::registerAnimationResourceTypes();
    Spatial::ShapeList::registerResourceType();
    Texture::SpriteResourceMap::registerResourceType();
    Text::FontResourceMap::registerResourceType();
}

void TWMainLoop::createManagers() {
    // Input comes first, and a controller is picked before the saved input mapping is loaded.
    inputManager = std::make_shared<Input::GlobalInputManager>();
    Input::GlobalInputManager::setInstance(inputManager);
    selectController();
    userFiles.loadInputMapping(inputManager.get());

    openGLManager = std::make_shared<OpenGL::GlobalOpenGLManager>();
    OpenGL::GlobalOpenGLManager::setInstance(openGLManager);
    shaderManager = std::make_shared<Shader::GlobalShaderManager>();
    Shader::GlobalShaderManager::setInstance(shaderManager);
    // The shader list is loaded as soon as the shader manager becomes the instance, from the file
    // the setting names.
    shaderManager->loadShaderList(Setting::findSetting("shader.shaderFile").getString());
    textureManager = std::make_shared<Texture::GlobalTextureManager>();
    Texture::GlobalTextureManager::setInstance(textureManager);
    stringTextureManager = std::make_shared<Texture::GlobalStringTextureManager>();
    Texture::GlobalStringTextureManager::setInstance(stringTextureManager);

    // Resource types are registered before the resource manager exists.
    registerResourceTypes();
    resourceManager = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resourceManager);
    spriteManager = std::make_shared<Texture::GlobalSpriteManager>();
    Texture::GlobalSpriteManager::setInstance(spriteManager);
    bufferManager = std::make_shared<Audio::GlobalBufferManager>();
    Audio::GlobalBufferManager::setInstance(bufferManager);
    audioManager = std::make_shared<Audio::GlobalAudioManager>();
    Audio::GlobalAudioManager::setInstance(audioManager);
    // The startup lists are read only after the texture, sprite, buffer and audio managers are set
    // as instances.
    loadResourceLists();

    levelManager = std::make_shared<GlobalLevelManager>();
    GlobalLevelManager::setInstance(levelManager);
    levelManager->setUserLevelDirectory(userFiles.getUserLevelDirectory());
    guiAudio = std::make_shared<GlobalGUIAudio>();
    GlobalGUIAudio::setInstance(guiAudio);
    bgmManager = std::make_shared<GlobalBGMManager>();
    GlobalBGMManager::setInstance(bgmManager);
    particleManager = std::make_shared<Particle::GlobalParticleManager>();
    Particle::GlobalParticleManager::setInstance(particleManager);
    // Particle types are registered after the particle manager exists.
    TWRender::registerGameParticleTypes();
}

void TWMainLoop::loadResourceLists() {
    // Without a settings manager, no startup lists are read.
    if (settings()) resourceManager->loadStartupLists(*settings());
}

void TWMainLoop::createMenuLoop() {
    mainMenuLoop = std::make_shared<MainMenuLoop>();
    mainMenuLoop->initialize();
    mainMenuLoop->setUserFileDirectory(userFiles.getUserFileDirectory());
    // The menu is entered at start-up, and since inGame is false it is the current sub-loop.
    mainMenuLoop->enter();
}

void TWMainLoop::createGameLoop() {
    // A second call keeps the existing game loop.
    if (gameLoop) return;
    gameLoop = std::make_shared<GameLoop>();
    gameLoop->initialize();
    gameLoop->setReplayDirectory(userFiles.getReplayDirectory());
}

Engine::SubLoop* TWMainLoop::getCurrentSubLoop() const {
    if (inGame) return gameLoop.get();
    return mainMenuLoop.get();
}

// --- Requests and triggers ---

void TWMainLoop::onTrigger(Event::TriggerType trigger) {
    if (trigger == Event::ReturnToMainMenuTrigger) {
        leaveGame();
    } else if (trigger == Event::QuitTrigger) {
        quit();
    } else if (trigger == Event::SavePreferencesTrigger) {
        // The settings pages raise this when they are left: what they changed
        // in the machine's preferences (the window, the volumes) is written
        // then too, not only when the game is closed.
        userFiles.saveGlobalPreferences();
        userFiles.savePreferences();
        userFiles.saveInputMapping(inputManager.get());
    } else if (trigger == Event::ReloadPreferencesTrigger) {
        // Only the user's preferences and the input mapping are reloaded; the global preferences
        // are not.
        userFiles.loadPreferences(audioManager.get());
        userFiles.loadInputMapping(inputManager.get());
    }
}

void TWMainLoop::onRequestStartLevel(const std::shared_ptr<const Event::RequestStartLevelEvent>& event) {
    startLevel(event->mapPath);
}

void TWMainLoop::onRequestMainMenuPage(const std::shared_ptr<const Event::RequestMainMenuPageEvent>& event) {
    // leaveGame does nothing when already in the menu, so a page request always ends with the menu
    // entered and the page shown.
    leaveGame();
    if (mainMenuLoop) mainMenuLoop->showPage(event->page);
}

void TWMainLoop::startLevel(const std::string& mapPath) {
    // A level that fails to load leaves inGame and the current sub-loop as they were.
    if (!gameLoop || !gameLoop->loadLevel(mapPath)) return;
    gameLoop->start();
    inGame = true;
}

void TWMainLoop::leaveGame() {
    if (!inGame) return;
    // inGame is cleared before the menu is entered, and the level is discarded after.
    inGame = false;
    if (mainMenuLoop) mainMenuLoop->enter();
    if (gameLoop) gameLoop->discardLevel();
}

void TWMainLoop::quit() {
    // A quit that arrives twice, such as an SDL_QUIT and then a trigger, saves only once.
    if (finished) return;
    userFiles.saveGlobalPreferences();
    userFiles.savePreferences();
    userFiles.saveInputMapping(inputManager.get());
    finished = true;
}

// --- Frames and events ---

void TWMainLoop::handleEvents() {
    // Every pending event is handled within one frame.
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void TWMainLoop::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        SDLKey key = event.key.keysym.sym;
        // Whether the screenshot succeeded is not checked.
        if (key == SDLK_F3 || key == SDLK_PRINT) {
            Screenshots::saveScreenshot(userFiles);
        } else if (key == SDLK_F5) {
            if (settingReloadSetting.getBool() && settings()) settings()->loadFile("config.ini");
        } else if (key == SDLK_F7) {
            std::string path;
            // Reading from std::cin blocks, so frames stop until a path is entered.
            if (ReplayStarter::promptReplay(path)) startReplay(path);
        }
    } else if (event.type == SDL_QUIT) {
        quit();
    } else if (event.type == SDL_VIDEORESIZE) {
        window.resize(event.resize.w, event.resize.h);
    }
    // Every event, including the keys handled above, still reaches the sub-loop and the input
    // manager.
    Engine::SubLoop* subLoop = getCurrentSubLoop();
    if (subLoop) subLoop->handleEvent(event);
    if (inputManager) inputManager->handleEvent(event);
}

void TWMainLoop::countSettingLookups() {
    if (settingStats || !settings()) return;
    settingStats.reset(new TWWeapon::SettingAccessStats());
    TWWeapon::SettingAccessStats* stats = settingStats.get();
    // The lambda keeps a raw pointer to the stats. The destructor removes the listener in its
    // body, before settingStats is destroyed.
    settings()->setLookupListener([stats](const std::string& key) {
        stats->countLookup();
        stats->addCount(key, 1);
    });
}

void TWMainLoop::readSettingLookups(const Timing::Time& now) {
    // By the difference, which stays right when the clock wraps.
    if (!settingStats || (now - nextSettingReading).getMilliseconds() < 0) return;
    settingLookupsLastSecond = settingStats->getTotalCount();
    settingStats->resetCount();
    nextSettingReading = now + Timing::Time(1000);
}

void TWMainLoop::update(const Timing::Time& frameTime) {
    readSettingLookups(Timing::GlobalTimer::now());
    // Display changes are applied before the sub-loop draws, so a fullscreen switch has recreated
    // the GL objects by the time this frame renders.
    window.applyDisplaySettings(openGLManager.get());
    if (bgmManager) bgmManager->update(frameTime);
    Engine::SubLoop* subLoop = getCurrentSubLoop();
    if (subLoop) {
        subLoop->update(frameTime);
        subLoop->render();
    }
    // Buffers are swapped once per frame, after the sub-loop renders.
    SDL_GL_SwapBuffers();
}

// --- Replays ---

void TWMainLoop::startReplay(const std::string& path) {
    // The game loop and the level manager are passed as raw pointers, which are null when they
    // were never created.
    ReplayStarter::startReplay(path, gameLoop.get(), levelManager.get());
}

}  // namespace TWGame
}  // namespace Project
