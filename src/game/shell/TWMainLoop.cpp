#include "game/shell/TWMainLoop.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alut.h>
#include <GL/glew.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "effect/GameParticleTypes.h"
#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/audio/GlobalBufferManager.h"
#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputMapper.h"
#include "foundation/misc/FileProblemReport.h"
#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingFile.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/timing/GlobalTimer.h"
#include "game/menu/MainMenuLoop.h"
#include "game/play/GameLoop.h"
#include "game/play/GlobalBGMManager.h"
#include "game/play/GlobalGUIAudio.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/LevelOutline.h"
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
#include "platform/SpecialFolders.h"

namespace Project {
namespace TWGame {

namespace {

// Screenshots are numbered 0 to 999.
const int screenshotLimit = 1000;

// The window size a display size of 0 or less falls back to (the one
// data/config.ini gives), and the largest side taken as it stands.
const int defaultWindowWidth = 1024;
const int defaultWindowHeight = 768;
const int maxWindowSide = 16384;

// The two things the player is told on stderr outside of file problems: why
// the game cannot start (main says it) and why nothing will be saved.
void tellPlayer(const std::string& text) { std::cerr << "game: " << text << std::endl; }

// A window side from the settings; nonsense gives the default.
int windowSide(const std::string& key, int fallback) {
    Setting::SettingHandle setting = Setting::findSetting(key);
    const int value = setting.getInt();
    if (value > 0 && value <= maxWindowSide) return value;
    // Written back, so that the preferences save a size that works.
    Setting::SettingManager* manager = Setting::SettingManager::getInstance();
    if (manager) manager->set(key, Setting::SettingValue(fallback));
    return fallback;
}

Setting::SettingManager* settings() {
    return Setting::SettingManager::getInstance();
}

std::string settingText(const std::string& key) {
    return Setting::findSetting(key).getString();
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Creates the directory with its parents; an empty name or a failure leaves
// things as they are (the writes into it then fail and are skipped).
void createDirectories(const std::string& directory) {
    if (directory.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
}

void createParentDirectory(const std::string& path) {
    createDirectories(std::filesystem::path(path).parent_path().string());
}

// A file name without any directory part, so that a setting read from a
// preference file cannot make the game write outside its own folder.
bool isBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (Misc::isPathSeparator(c) || c == ':' || c == '\0') return false;
    }
    return true;
}

bool containsIgnoreCase(const std::string& text, const std::string& pattern) {
    return Misc::containsSubstring(Misc::toLowerCase(text), pattern);
}

}  // namespace

TWMainLoop::TWMainLoop()
    : finished(false),
      fullscreenApplied(false),
      multisampleApplied(false),
      inGame(false),
      windowWidth(800),
      windowHeight(600),
      desktopWidth(800),
      desktopHeight(600),
      sdlStarted(false),
      audioStarted(false),
      audioDevice(nullptr),
      audioContext(nullptr),
      userFilesWritable(true),
      settingLookupsLastSecond(0) {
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
    setUpUserDirectories();
    createUserFileDirectory();
    loadGlobalPreferences();
    loadPreferences();

    fullscreenSetting = Setting::findSetting("display.fullscreen");
    multisampleSetting = Setting::findSetting("display.multisample");
    settingReloadSetting = Setting::findSetting("game.enableSettingReload");

    if (!initVideo()) return false;
    if (!initGL()) return false;
    if (!initAudio()) return false;

    createManagers();
    createMenuLoop();
    createGameLoop();

    addObserver(std::make_shared<Event::MethodObserver<TWMainLoop, Event::RequestStartLevelEvent>>(
        this, &TWMainLoop::onRequestStartLevel));
    addObserver(std::make_shared<Event::MethodObserver<TWMainLoop, Event::RequestMainMenuPageEvent>>(
        this, &TWMainLoop::onRequestMainMenuPage));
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
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(audioContext);
        audioContext = nullptr;
    }
    if (audioDevice) {
        alcCloseDevice(audioDevice);
        audioDevice = nullptr;
    }
    if (sdlStarted) {
        TTF_Quit();
        SDL_Quit();
        sdlStarted = false;
    }
    if (audioStarted) {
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
    gameLoop.reset();
}

// --- Directories and preferences ---

void TWMainLoop::setUpUserDirectories() {
    baseDirectory.clear();
    userFilesWritable = true;
    if (Setting::findSetting("file.useDocumentsDirectory").getBool()) {
        std::string documents;
        if (!Platform::getSpecialFolderPath(Platform::documentsFolder, documents)) {
            // Falling back to the working directory would write into the
            // game's own data folder.
            userFilesWritable = false;
            userFileDirectory.clear();
            screenshotDirectory.clear();
            userLevelDirectory.clear();
            replayDirectory.clear();
            tellPlayer("no documents folder (HOME is not set): preferences, progress, replays and screenshots "
                       "will not be saved");
            return;
        }
        baseDirectory = documents + "/" + settingText("file.gameDocsDirectory");
    }
    userFileDirectory = baseDirectory + settingText("save.userFileDirectory");
    screenshotDirectory = baseDirectory + settingText("file.screenshotDirectory");
    userLevelDirectory = baseDirectory + settingText("file.userLevelDirectory");
    replayDirectory = baseDirectory + settingText("file.replayDirectory");
}

void TWMainLoop::createUserFileDirectory() {
    if (!userFilesWritable || userFileDirectory.empty()) return;
    createDirectories(userFileDirectory);
    std::error_code error;
    const bool made = std::filesystem::is_directory(userFileDirectory, error);
    if (made && access(userFileDirectory.c_str(), W_OK) == 0) return;
    userFilesWritable = false;
    tellPlayer("cannot write to \"" + userFileDirectory +
               "\": preferences, progress, replays and screenshots will not be saved");
}

bool TWMainLoop::userFilePath(const std::string& key, std::string& path) const {
    if (!userFilesWritable) return false;
    std::string name = settingText(key);
    if (!isBareFileName(name)) return false;
    path = Misc::joinPath(userFileDirectory, name);
    return true;
}

void TWMainLoop::loadGlobalPreferences() {
    Setting::SettingManager* manager = settings();
    if (!manager) return;
    std::string path;
    if (userFilePath("save.globalPreferencePath", path) && isRegularFile(path)) manager->loadFile(path);
    manager->set("save.preferencePath", Setting::SettingValue(settingText("save.lastPreferencePath")));
}

void TWMainLoop::saveGlobalPreferences() {
    std::string path;
    if (userFilePath("save.globalPreferencePath", path)) {
        writePreferenceFile("setting/globalPreferenceSaveKeys", path);
    }
}

void TWMainLoop::loadPreferences() {
    Setting::SettingManager* manager = settings();
    if (!manager) return;
    std::string path;
    if (userFilePath("save.preferencePath", path) && isRegularFile(path)) manager->loadFile(path);
    if (audioManager) {
        for (int channel = 0; channel < 3; ++channel) {
            audioManager->setChannelVolume(channel, audioManager->readChannelVolumeSetting(channel));
        }
    }
}

void TWMainLoop::savePreferences() {
    std::string path;
    if (userFilePath("save.preferencePath", path)) writePreferenceFile("setting/preferenceSaveKeys", path);
}

bool TWMainLoop::writePreferenceFile(const std::string& keyList, const std::string& path) {
    Setting::SettingManager* manager = settings();
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (!manager || !resources) return false;
    std::shared_ptr<const Resource::ResourcePathArray> keys = std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, keyList));
    if (!keys) return false;

    // The store orders its keys, so the file lists them in key order.
    Setting::SettingFile file;
    for (std::uint32_t i = 0; i < keys->size(); ++i) {
        const std::string& key = keys->get(i);
        if (manager->has(key)) file.set(key, *manager->get(key).getValue());
    }
    createParentDirectory(path);
    return file.writeFile(path);
}

void TWMainLoop::loadInputMapping() {
    if (!inputManager) return;
    inputManager->clearMapper(0);
    std::string path;
    if (userFilePath("save.inputMappingPath", path) && isRegularFile(path)) {
        inputManager->loadMappingFile(path, 0);
    } else {
        inputManager->loadMappingFile(settingText("input.defaultMappingFile"), 0);
    }
}

void TWMainLoop::saveInputMapping() {
    if (!inputManager || !inputManager->getMapper(0)) return;
    std::string path;
    if (!userFilePath("save.inputMappingPath", path)) return;
    createParentDirectory(path);
    inputManager->getMapper(0)->writeFile(path);
}

// --- Video, GL and audio ---

bool TWMainLoop::failStartup(const std::string& what) {
    if (startupFailure.empty()) startupFailure = what;
    return false;
}

bool TWMainLoop::initVideo() {
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
        return failStartup(std::string("SDL did not start (no display?): ") + SDL_GetError());
    }
    sdlStarted = true;
    if (TTF_Init() != 0) return failStartup(std::string("SDL_ttf did not start: ") + TTF_GetError());
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_WM_SetCaption(settingText("windowTitle").c_str(), nullptr);

    std::string iconFile = settingText("iconFile");
    if (Misc::isReadableFile(iconFile)) {
        SDL_Surface* icon = IMG_Load(iconFile.c_str());
        if (icon) {
            SDL_WM_SetIcon(icon, nullptr);
            SDL_FreeSurface(icon);
        }
    }

    fullscreenApplied = fullscreenSetting.getBool();
    windowWidth = windowSide("display.width", defaultWindowWidth);
    windowHeight = windowSide("display.height", defaultWindowHeight);
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info && info->current_w > 0 && info->current_h > 0) {
        desktopWidth = info->current_w;
        desktopHeight = info->current_h;
    }
    // Without a window there is nothing to run in.
    if (setVideoMode()) return true;
    return failStartup("no window of " + std::to_string(windowWidth) + "x" + std::to_string(windowHeight) +
                       " could be opened: " + SDL_GetError());
}

bool TWMainLoop::setVideoMode() {
    if (multisampleSetting.getBool()) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, Setting::findSetting("display.msSamples").getInt());
    } else {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    }
    Uint32 flags = SDL_HWSURFACE | SDL_OPENGL | SDL_RESIZABLE | SDL_DOUBLEBUF;
    if (fullscreenApplied) flags |= SDL_FULLSCREEN;
    const int width = fullscreenApplied ? desktopWidth : windowWidth;
    const int height = fullscreenApplied ? desktopHeight : windowHeight;
    // A stencil lets the background lights sum on the screen itself; a
    // window without one still plays, the lights then sum in a buffer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    bool made = SDL_SetVideoMode(width, height, 0, flags) != nullptr;
    if (!made) {
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        made = SDL_SetVideoMode(width, height, 0, flags) != nullptr;
    }
    raiseTrigger(Event::DisplayChangedTrigger);
    return made;
}

bool TWMainLoop::initGL() {
    glewExperimental = GL_TRUE;
    const GLenum status = glewInit();
    if (status != GLEW_OK) {
        return failStartup(std::string("OpenGL did not start: ") +
                           reinterpret_cast<const char*>(glewGetErrorString(status)));
    }
    applyGLState();
    return true;
}

void TWMainLoop::applyGLState() {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    if (multisampleSetting.getBool()) {
        glEnable(GL_MULTISAMPLE);
        glDisable(GL_POINT_SMOOTH);
        glDisable(GL_LINE_SMOOTH);
    } else {
        glDisable(GL_MULTISAMPLE);
        glEnable(GL_POINT_SMOOTH);
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    }
    multisampleApplied = multisampleSetting.getBool();
}

bool TWMainLoop::initAudio() {
    if (!alutInitWithoutContext(nullptr, nullptr)) {
        return failStartup(std::string("OpenAL did not start: ") + alutGetErrorString(alutGetError()));
    }
    audioStarted = true;
    if (!openAudioDevice()) {
        return failStartup(std::string("no OpenAL sound device could be opened: ") +
                           alutGetErrorString(alutGetError()));
    }
    alDistanceModel(AL_EXPONENT_DISTANCE_CLAMPED);
    return true;
}

bool TWMainLoop::openAudioDevice() {
    audioDevice = alcOpenDevice("OpenAL Soft");
    if (audioDevice) {
        audioContext = alcCreateContext(audioDevice, nullptr);
        if (audioContext && alcMakeContextCurrent(audioContext)) return true;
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
    inputManager = std::make_shared<Input::GlobalInputManager>();
    Input::GlobalInputManager::setInstance(inputManager);
    selectController();
    loadInputMapping();

    openGLManager = std::make_shared<OpenGL::GlobalOpenGLManager>();
    OpenGL::GlobalOpenGLManager::setInstance(openGLManager);
    shaderManager = std::make_shared<Shader::GlobalShaderManager>();
    Shader::GlobalShaderManager::setInstance(shaderManager);
    shaderManager->loadShaderList(settingText("shader.shaderFile"));
    textureManager = std::make_shared<Texture::GlobalTextureManager>();
    Texture::GlobalTextureManager::setInstance(textureManager);
    stringTextureManager = std::make_shared<Texture::GlobalStringTextureManager>();
    Texture::GlobalStringTextureManager::setInstance(stringTextureManager);

    registerResourceTypes();
    resourceManager = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resourceManager);
    spriteManager = std::make_shared<Texture::GlobalSpriteManager>();
    Texture::GlobalSpriteManager::setInstance(spriteManager);
    bufferManager = std::make_shared<Audio::GlobalBufferManager>();
    Audio::GlobalBufferManager::setInstance(bufferManager);
    audioManager = std::make_shared<Audio::GlobalAudioManager>();
    Audio::GlobalAudioManager::setInstance(audioManager);
    loadResourceLists();

    levelManager = std::make_shared<GlobalLevelManager>();
    GlobalLevelManager::setInstance(levelManager);
    levelManager->setUserLevelDirectory(userLevelDirectory);
    guiAudio = std::make_shared<GlobalGUIAudio>();
    GlobalGUIAudio::setInstance(guiAudio);
    bgmManager = std::make_shared<GlobalBGMManager>();
    GlobalBGMManager::setInstance(bgmManager);
    particleManager = std::make_shared<Particle::GlobalParticleManager>();
    Particle::GlobalParticleManager::setInstance(particleManager);
    TWRender::registerGameParticleTypes();
}

void TWMainLoop::loadResourceLists() {
    if (settings()) resourceManager->loadStartupLists(*settings());
}

void TWMainLoop::createMenuLoop() {
    mainMenuLoop = std::make_shared<MainMenuLoop>();
    mainMenuLoop->initialize();
    mainMenuLoop->setUserFileDirectory(userFileDirectory);
    mainMenuLoop->enter();
}

void TWMainLoop::createGameLoop() {
    if (gameLoop) return;
    gameLoop = std::make_shared<GameLoop>();
    gameLoop->initialize();
    gameLoop->setReplayDirectory(replayDirectory);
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
        saveGlobalPreferences();
        savePreferences();
        saveInputMapping();
    } else if (trigger == Event::ReloadPreferencesTrigger) {
        loadPreferences();
        loadInputMapping();
    }
}

void TWMainLoop::onRequestStartLevel(const std::shared_ptr<const Event::RequestStartLevelEvent>& event) {
    startLevel(event->mapPath);
}

void TWMainLoop::onRequestMainMenuPage(const std::shared_ptr<const Event::RequestMainMenuPageEvent>& event) {
    leaveGame();
    if (mainMenuLoop) mainMenuLoop->showPage(event->page);
}

void TWMainLoop::startLevel(const std::string& mapPath) {
    if (!gameLoop || !gameLoop->loadLevel(mapPath)) return;
    gameLoop->start();
    inGame = true;
}

void TWMainLoop::leaveGame() {
    if (!inGame) return;
    inGame = false;
    if (mainMenuLoop) mainMenuLoop->enter();
    if (gameLoop) gameLoop->discardLevel();
}

void TWMainLoop::quit() {
    if (finished) return;
    saveGlobalPreferences();
    savePreferences();
    saveInputMapping();
    finished = true;
}

void TWMainLoop::raiseTrigger(Event::TriggerType trigger) {
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchTrigger(trigger);
}

// --- Frames and events ---

void TWMainLoop::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void TWMainLoop::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        SDLKey key = event.key.keysym.sym;
        if (key == SDLK_F3 || key == SDLK_PRINT) {
            saveScreenshot();
        } else if (key == SDLK_F5) {
            if (settingReloadSetting.getBool() && settings()) settings()->loadFile("config.ini");
        } else if (key == SDLK_F7) {
            promptReplay();
        }
    } else if (event.type == SDL_QUIT) {
        quit();
    } else if (event.type == SDL_VIDEORESIZE) {
        windowWidth = event.resize.w;
        windowHeight = event.resize.h;
        setVideoMode();
    }
    Engine::SubLoop* subLoop = getCurrentSubLoop();
    if (subLoop) subLoop->handleEvent(event);
    if (inputManager) inputManager->handleEvent(event);
}

void TWMainLoop::countSettingLookups() {
    if (settingStats || !settings()) return;
    settingStats.reset(new TWWeapon::SettingAccessStats());
    TWWeapon::SettingAccessStats* stats = settingStats.get();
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
    applyDisplaySettings();
    if (bgmManager) bgmManager->update(frameTime);
    Engine::SubLoop* subLoop = getCurrentSubLoop();
    if (subLoop) {
        subLoop->update(frameTime);
        subLoop->render();
    }
    SDL_GL_SwapBuffers();
}

void TWMainLoop::applyDisplaySettings() {
    if (fullscreenSetting.getBool() != fullscreenApplied) toggleFullscreen();
    if (multisampleSetting.getBool() != multisampleApplied) applyGLState();
}

void TWMainLoop::toggleFullscreen() {
    if (openGLManager) openGLManager->releaseAll();
    fullscreenApplied = !fullscreenApplied;
    setVideoMode();
    glewInit();
    applyGLState();
    if (openGLManager) openGLManager->recreateAll();
    raiseTrigger(Event::DisplayChangedTrigger);
}

// --- Screenshots and replays ---

bool TWMainLoop::saveScreenshot() {
    if (!userFilesWritable || screenshotDirectory.empty()) return false;
    createDirectories(screenshotDirectory);
    for (int n = 0; n < screenshotLimit; ++n) {
        std::string path = Misc::joinPath(screenshotDirectory, std::to_string(n) + ".bmp");
        std::error_code error;
        bool taken = std::filesystem::exists(path, error);
        // A name whose state cannot be read is not overwritten.
        if (error || taken) continue;
        return writeScreenshot(path);
    }
    return false;
}

bool TWMainLoop::writeScreenshot(const std::string& path) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    if (!screen) return false;
    const std::string temporary = path + ".tmp";
    bool written = false;
    if (!(screen->flags & SDL_OPENGL)) {
        written = SDL_SaveBMP(screen, temporary.c_str()) == 0;
    } else {
        const int width = screen->w;
        const int height = screen->h;
        SDL_Surface* image =
            SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
        if (!image) return false;
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        SDL_LockSurface(image);
        // GL's first row is the bottom one; the image's first row is the top.
        for (int row = 0; row < height; ++row) {
            const unsigned char* source = pixels.data() + static_cast<size_t>(height - 1 - row) * width * 3;
            unsigned char* target = static_cast<unsigned char*>(image->pixels) + static_cast<size_t>(row) * image->pitch;
            std::copy(source, source + width * 3, target);
        }
        SDL_UnlockSurface(image);
        SDL_RWops* file = SDL_RWFromFile(temporary.c_str(), "wb");
        if (file) written = SDL_SaveBMP_RW(image, file, 1) == 0;
        SDL_FreeSurface(image);
    }
    std::error_code error;
    if (written) {
        std::filesystem::rename(temporary, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
}

void TWMainLoop::promptReplay() {
    if (!Setting::findSetting("game.replayModeEnable").getBool()) return;
    std::cout << "Enter replay file path: " << std::flush;
    std::string path;
    if (std::cin >> path) startReplay(path);
}

void TWMainLoop::startReplay(const std::string& path) {
    Misc::FileProblemReport report(path);
    std::ifstream in;
    if (!Misc::openReadableFile(in, path)) {
        report.add(std::string(), "cannot be read: " + Misc::unreadableReason(path));
        return;
    }
    std::string mapPath;
    if (!Misc::readBracedString(in, mapPath)) {
        report.add("level path", "cannot be read");
        return;
    }
    LevelOutline outline(0);
    outline.path = mapPath;
    outline.name = "Replay";
    if (gameLoop) gameLoop->setReplayFile(path);
    if (levelManager) levelManager->startCustomLevel(outline);
}

}  // namespace TWGame
}  // namespace Project
