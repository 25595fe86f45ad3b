/*
 * Runs a level from its map file to its end. loadLevel builds the world through the map parser and
 * applies the map's properties; start then resets the display, fade, messages and replay state
 * before the music begins. Each frame, update either serves the pause menu or advances the world
 * in the fixed steps the schedule plans, recording or playing back input at each step, then moves
 * the fade, messages, camera, effects and particles by the frame's elapsed time. render draws the
 * lit scene over the background lights, then the boundary mask, debug outlines, HUD, fade and
 * pause menu. The level-finished trigger starts a fade to black, and the first unpaused update
 * past the delay finishes the level.
 */
#include "game/play/GameLoop.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "effect/BGLightManager.h"
#include "effect/BGLightRenderer.h"
#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/GlobalAudioManager.h"
#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/misc/AtomicFileWriter.h"
#include "foundation/misc/FileProblemReport.h"
#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/property/ColorProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/StringProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/PauseMenu.h"
#include "game/play/GameDisplay.h"
#include "game/play/GlobalBGMManager.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/GlobalMessageManager.h"
#include "game/play/HudOverlay.h"
#include "game/play/LevelOutline.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/collision/CollisionQuery.h"
#include "geometry/physics/PhysicsUnits.h"
#include "graphics/opengl/ColorGL.h"
#include "graphics/opengl/ShapeDrawing.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleLayerRenderable.h"
#include "graphics/render/LightingPass.h"
#include "level/map/MapData.h"
#include "level/parser/TWMapParser.h"
#include "object/Activator.h"
#include "player/CameraController.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerStatusReport.h"


namespace Project {
namespace TWGame {

namespace {

// Does nothing when no SettingManager instance exists, so the map-property and level-end writes
// below are silently dropped in that case.
void setSetting(const std::string& key, const Setting::SettingValue& value) {
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    if (settings) settings->set(key, value);
}

// Keeps fade values in [0, 1]: 1.3 becomes 1 and -0.2 becomes 0.
float clampUnit(float value) {
    return std::min(1.0f, std::max(0.0f, value));
}

// The current video surface's size, or 800 by 600 when there is no surface yet.
int windowWidth() {
    SDL_Surface* surface = SDL_GetVideoSurface();
    return surface ? surface->w : 800;
}

int windowHeight() {
    SDL_Surface* surface = SDL_GetVideoSurface();
    return surface ? surface->h : 600;
}

// Draws the outline of every collision shape it is handed.
class OutlineOperator : public Misc::WeakOperator<Spatial::SpatialObject2D> {
public:
    // Shapes that no longer exist by the time the query reaches them are skipped.
    void applyWeak(const std::weak_ptr<Spatial::SpatialObject2D>& object) override {
        std::shared_ptr<Spatial::SpatialObject2D> shape = object.lock();
        if (shape) OpenGL::drawSpatialObject(*shape, false);
    }
};

}  // namespace

// The pause menu and HUD are made in the initializer list because createDisplay already lays out
// the menu's pages.
GameLoop::GameLoop()
    : schedule(FixedStepSchedule::fromSettings()),
      levelBounds(Math::Vector2(), Math::Vector2()),
      pauseMenu(new PauseMenu()),
      hud(new HudOverlay()),
      paused(false),
      replayMode(noReplay),
      backgroundColor(0.0f, 0.0f, 0.0f, 1.0f),
      fade(0.0f),
      fadeTarget(0.0f),
      levelEndPending(false) {
    // Order matters. The message manager must exist before createDisplay, because resizeViewport
    // hands it the screen width. The display must exist before createLighting, which takes its
    // camera and viewport.
    createWorld();
    createPlayerManager();
    createMessageManager();
    createDisplay();
    createLighting();
    createBackgroundLights();
    readRenderSettings();
    parser.reset(new TWMap::TWMapParser());
    // Sets the audio channel's volume for the unpaused state.
    setPaused(false);
    // Subscribes to the only two triggers onTrigger acts on.
    enableTrigger(Event::DisplayChangedTrigger);
    enableTrigger(Event::LevelFinishedTrigger);
}

GameLoop::~GameLoop() {}

void GameLoop::createWorld() {
    world = std::make_shared<World::GameWorld>();
    World::GameWorld::setInstance(world);
}

void GameLoop::createPlayerManager() {
    playerManager = std::make_shared<TWPlayer::GlobalPlayerManager>();
    TWPlayer::GlobalPlayerManager::setInstance(playerManager);
    // The level logic asks about the player through this.
    playerStatus = std::make_shared<TWPlayer::PlayerStatusReport>();
    // Registered as the PlayerStatusQuery singleton.
    TWSignal::PlayerStatusQuery::setInstance(playerStatus);
}

void GameLoop::createMessageManager() {
    messageManager = std::make_shared<GlobalMessageManager>();
    GlobalMessageManager::setInstance(messageManager);
    MessageSink::setInstance(messageManager);
}

// The display is registered both as the GameDisplay singleton and as the ViewHeightControl that
// level triggers use. The viewport is sized before applyViewHeight because the camera's width
// comes from the viewport's aspect ratio.
void GameLoop::createDisplay() {
    display = std::make_shared<GameDisplay>();
    GameDisplay::setInstance(display);
    ViewHeightControl::setInstance(display);
    resizeViewport();
    applyViewHeight();
    Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    // Input receives only a weak pointer to the camera, which it uses to map screen positions.
    if (input) input->setScreenPositionMapper(std::weak_ptr<OpenGL::Camera2D>(display->getCamera()));
    pauseMenu->layoutPages();
}

void GameLoop::createLighting() {
    lightingPass.reset(new Render::LightingPass());
    lightingView.setRegistry(&renderRegistry);
    // The view keeps raw pointers. They stay valid because the display, which this loop keeps for
    // its whole life, holds the camera and viewport.
    lightingView.setCamera(display->getCamera().get());
    lightingView.setViewport(display->getViewport().get());
}

void GameLoop::createBackgroundLights() {
    bgLightManager = std::make_shared<TWRender::BGLightManager>();
    TWRender::BGLightManager::setInstance(bgLightManager);
    bgLightRenderer.reset(new TWRender::BGLightRenderer());
}

// The handles are looked up once here and read on every frame.
void GameLoop::readRenderSettings() {
    physicsDrawDebug = Setting::findSetting("render.physics.drawDebug");
    collisionDrawDebug = Setting::findSetting("render.collision.drawDebug");
    defaultScreenFadeRate = Setting::findSetting("render.defaultScreenFadeRate");
    screenFadeRate = Setting::findSetting("render.screenFadeRate");
    boundaryMaskLength = Setting::findSetting("render.boundaryMaskLength");
    drawBGLights = Setting::findSetting("render.drawBGLights");
}

void GameLoop::onTrigger(Event::TriggerType trigger) {
    if (trigger == Event::DisplayChangedTrigger) {
        // Size first, then camera: the view width follows the new aspect ratio.
        resizeViewport();
        applyViewHeight();
        pauseMenu->layoutPages();
    } else if (trigger == Event::LevelFinishedTrigger) {
        setFadeTarget(1.0f);
        // The delay is read when the trigger fires, so a value a level-end trigger set beforehand
        // takes effect; update ends the level once world time passes levelEndTime.
        levelEndTime = world->getTime() + Timing::Time(Setting::findSetting("levelEnd.finishDelay").getInt());
        levelEndPending = true;
    }
}

// Both refusals return before anything is touched. After the file opens, problems inside the map
// only go to the report, and the load still returns true. The world is not emptied here.
bool GameLoop::loadLevel(const std::string& path) {
    Misc::FileProblemReport report(path);
    const std::string refusal = LevelOutline::sizeRefusal(path);
    if (!refusal.empty()) {
        report.add(std::string(), refusal);
        return false;
    }
    std::ifstream in;
    if (!Misc::openReadableFile(in, path)) {
        report.add(std::string(), "cannot be read: " + Misc::unreadableReason(path));
        return false;
    }
    // Nothing of the last level's player carries over.
    playerManager->createPlayerParts();
    playerManager->getPlayerControl()->setCameraController(display->getCameraController());
    mapPath = path;
    // The level's own resource lists lie beside its map file.
    const std::string levelDirectory = Misc::directoryOfPath(path);
    // A bare file name such as "level.map" has an empty directory, so resource lists are looked up
    // relative to ".".
    parser->readMapData(in, levelDirectory.empty() ? std::string(".") : levelDirectory, &report);
    const Map::MapData& mapData = parser->getMapData();
    backgroundColor = mapData.getBackgroundColor();
    // Map properties and resource lists are handled before buildWorld, so the level's lists are
    // loaded before its objects are made.
    applyMapProperties();
    loadLevelResourceLists(report);
    parser->buildWorld(*world, &report);
    playerManager->spawnPlayer(*world);
    // The camera controller is added to each new world as an ordinary object.
    world->addObject(display->getCameraController(), false);
    addParticleLayers();
    // Clears the parser's state once the world has been built from it.
    parser->reset();
    return true;
}

void GameLoop::applyMapProperties() {
    const Map::MapData& mapData = parser->getMapData();

    // A missing property, or one of another type, gives full white ambient light.
    std::shared_ptr<Property::ColorProperty> ambient =
        std::dynamic_pointer_cast<Property::ColorProperty>(mapData.findMapProperty("AmbientLight"));
    lightingView.setAmbientLight(ambient ? ambient->getValue() : OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));

    // Without the property the pass keeps the renderer's own default.
    std::shared_ptr<Property::ColorProperty> bgLight =
        std::dynamic_pointer_cast<Property::ColorProperty>(mapData.findMapProperty("BGLightColor"));
    bgLightRenderer->setLightColor(bgLight ? bgLight->getValue() : OpenGL::Color(1.0f, 1.0f, 1.0f, 1.0f));

    std::shared_ptr<Property::DoubleProperty> brightness =
        std::dynamic_pointer_cast<Property::DoubleProperty>(mapData.findMapProperty("FlameBrightness"));
    // A missing FlameBrightness resets the setting to 0.5, so a value from the previous level
    // never carries over.
    setSetting("effect.flameObject.brightness", Setting::SettingValue(brightness ? brightness->getValue() : 0.5));

    // BGMusic may be a plain string or a filename. With neither, musicTrack keeps the value it
    // already had.
    std::shared_ptr<Property::Property> music = mapData.findMapProperty("BGMusic");
    if (std::shared_ptr<Property::StringProperty> text = std::dynamic_pointer_cast<Property::StringProperty>(music)) {
        musicTrack = text->getValue();
    } else if (std::shared_ptr<Property::FilenameProperty> file =
                   std::dynamic_pointer_cast<Property::FilenameProperty>(music)) {
        musicTrack = file->getFilename();
    }

    // The bounds go to the camera controller and the HUD, and are kept here for drawBoundaryMask.
    levelBounds = mapData.getBounds();
    display->getCameraController()->setLevelBounds(levelBounds);
    hud->setLevelBounds(levelBounds);
}

void GameLoop::loadLevelResourceLists(Misc::FileProblemReport& report) {
    const Map::MapData& mapData = parser->getMapData();
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    // Without a resource manager nothing is loaded and nothing is reported.
    if (!resources) return;
    Container::Vector<std::string> lists;
    for (std::uint32_t i = 0; i < mapData.getResourceDirectoryCount(); ++i) {
        const std::string& list = mapData.getResourceDirectory(i);
        const std::string unreadable = Misc::unreadableReason(list);
        // An unreadable list is reported but still passed on with the others.
        if (!unreadable.empty()) report.add("resDir {" + list + "}", "cannot be read: " + unreadable);
        lists.add(list);
    }
    resources->loadLevelLists(lists);
}

void GameLoop::addParticleLayers() {
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    if (!particles) return;
    // Every layer then gets a fresh renderable in the new world. Its depth comes from the setting
    // named after the layer: a layer "smoke" reads "partLayer.smoke.depth".
    particles->clearAllLayers();
    for (Iterator::Iterator<std::shared_ptr<Particle::ParticleLayer>> it = particles->getLayers(); it.hasNext();) {
        std::shared_ptr<Particle::ParticleLayer> layer = it.next();
        std::shared_ptr<Render::ParticleLayerRenderable> renderable =
            std::make_shared<Render::ParticleLayerRenderable>(layer);
        const std::string depthKey = "partLayer." + layer->getName() + ".depth";
        renderable->getRenderState().setDepth(Setting::findSetting(depthKey).getDouble());
        world->addRenderable(renderable, true);
    }
}

// The fade is set to 1 with a target of 0, so each level fades in from black. display->reset comes
// before applyViewHeight, so the camera snaps to the unforced target height.
void GameLoop::start() {
    setPaused(false);
    levelEndPending = false;
    display->reset();
    setFade(1.0f);
    setFadeTarget(0.0f);
    messageManager->reset();
    applyViewHeight();
    hud->startLevelName(world->getTime(), display->getViewport()->getWidth());

    // Replays: the recording of this level starts afresh; a replay file set
    // for this map plays instead of the live input.
    inputReplay.reset();
    // Recording is on whenever the setting says so. A replay file below may override this with
    // playback; if that file fails any check, the mode stays as set here.
    replayMode = Setting::findSetting("game.replayRecordEnable").getBool() ? recordingReplay : noReplay;
    std::shared_ptr<TWPlayer::PlayerControl> control = playerManager->getPlayerControl();
    control->getLookReplay().reset();
    control->setRecordLook(replayMode == recordingReplay);
    if (!replayFile.empty()) {
        Misc::FileProblemReport report(replayFile);
        std::ifstream in;
        std::string replayMap;
        const TWGame::GlobalLevelManager* levels = TWGame::GlobalLevelManager::getInstance();
        const LevelOutline* outline = levels ? levels->getCurrentOutline() : nullptr;
        // A replay matches only if its stored path equals the current level outline's path, or the
        // loaded map path when there is no outline.
        const std::string levelPath = outline ? outline->path : mapPath;
        if (!Misc::openReadableFile(in, replayFile)) {
            report.add(std::string(), "cannot be read: " + Misc::unreadableReason(replayFile));
        } else if (!Misc::readBracedString(in, replayMap)) {
            report.add("level path", "cannot be read");
        } else if (replayMap != levelPath) {
            report.add("level path {" + replayMap + "}", "is not the level started, {" + levelPath + "}");
        } else {
            // With else-if, an unreadable input record leaves the look record unread, so it stays
            // empty after the reset above. Either way, playback runs on what was read.
            if (!inputReplay.read(in)) {
                report.add("input record", "cut short or unreadable: it plays up to there");
            } else if (!control->getLookReplay().read(in)) {
                report.add("look record", "cut short or unreadable: it plays up to there");
            }
            replayMode = playingReplay;
            control->setRecordLook(false);
            control->setControlMode(TWPlayer::PlayerControl::ReplayPlayback);
        }
    }

    GlobalBGMManager* music = GlobalBGMManager::getInstance();
    if (music) music->playTrack(musicTrack);
}

void GameLoop::discardLevel() {
    // The player's parts are recreated while the world still holds them, then the world is
    // emptied.
    playerManager->createPlayerParts();
    world->clear();
    // A level left for the menu halfway through a level-end trigger's fade
    // must not slow the next level's fade-in.
    restoreLevelEndSettings();
}

void GameLoop::finishLevel() {
    // The replay is saved before replayFile is cleared, and the cleared file is not played again
    // on the next start.
    saveReplay();
    replayFile.clear();
    levelEndPending = false;
    TWGame::GlobalLevelManager* levels = TWGame::GlobalLevelManager::getInstance();
    if (levels) {
        // With no level manager, the game goes back to the main menu.
        levels->levelFinished();
    } else {
        Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
        if (events) events->dispatchTrigger(Event::ReturnToMainMenuTrigger);
    }
    restoreLevelEndSettings();
}

void GameLoop::restoreLevelEndSettings() {
    // Copies each default setting's current value over the value a level-end trigger may have
    // changed.
    setSetting("render.screenFadeRate", *defaultScreenFadeRate.getValue());
    setSetting("levelEnd.finishDelay", *Setting::findSetting("levelEnd.defaultFinishDelay").getValue());
}

std::string GameLoop::replayFileName(const std::string& levelName) {
    std::string name;
    // Example: "Level 1: Cave" gives the first nine characters "Level 1: ", which keep "Level1"
    // and produce "Level1.rpl".
    for (std::string::size_type i = 0; i < levelName.size() && i < 9; ++i) {
        const char c = levelName[i];
        if (Misc::isAlphanumeric(c) || c == '-') name += c;
    }
    // A name with nothing to keep would give a hidden ".rpl".
    if (name.empty()) name = "replay";
    return name + ".rpl";
}

bool GameLoop::saveReplay() {
    if (replayMode != recordingReplay) return false;
    const TWGame::GlobalLevelManager* levels = TWGame::GlobalLevelManager::getInstance();
    const LevelOutline* outline = levels ? levels->getCurrentOutline() : nullptr;
    // Without a current outline, the name is empty, so the file becomes "replay.rpl", and the map
    // path is stored instead.
    const std::string levelName = outline ? outline->name : std::string();
    const std::string levelPath = outline ? outline->path : mapPath;
    // No replay directory (the game has nowhere to keep user files): no
    // replay, rather than one in the working directory.
    if (replayDirectory.empty()) return false;
    std::error_code error;
    // A failure here is held in the error code. writeFileAtomically's result then decides the
    // return value.
    std::filesystem::create_directories(replayDirectory, error);
    const std::string path = Misc::joinPath(replayDirectory, replayFileName(levelName));
    return Misc::writeFileAtomically(path, [&](std::ostream& out) {
        // This is the layout start reads back: braced level path, input record, then look record,
        // separated by newlines.
        Misc::writeBracedString(out, levelPath);
        out << "\n";
        inputReplay.write(out);
        out << "\n";
        playerManager->getPlayerControl()->getLookReplay().write(out);
    });
}

void GameLoop::setPaused(bool value) {
    // While paused, the audio channel is silenced by applySoundVolume.
    paused = value;
    if (paused) pauseMenu->showPage(PauseMenu::mainPage);
    applySoundVolume();
}

void GameLoop::applySoundVolume() {
    Audio::GlobalAudioManager* audio = Audio::GlobalAudioManager::getInstance();
    if (!audio) return;
    // Channel 0 plays at its volume setting scaled by the screen's visibility: a setting of 0.8
    // with fade 0.25 gives 0.6.
    float volume = paused ? 0.0f : Setting::findSetting(Audio::audioVolumeSettingKey(0)).getFloat() * (1.0f - fade);
    audio->setChannelVolume(0, volume);
}

void GameLoop::setFade(float value) {
    fade = clampUnit(value);
    applySoundVolume();
}

void GameLoop::setFadeTarget(float value) {
    fadeTarget = clampUnit(value);
}

void GameLoop::updateFade(const Timing::Time& elapsed) {
    // Moves at most seconds × rate per call. At a rate of 2 and 0.016 s, the step is 0.032. The
    // fade snaps to the target once it is within one step, so it never overshoots.
    if (fade == fadeTarget) return;
    float delta = elapsed.getSecondsFloat() * screenFadeRate.getFloat();
    if (std::fabs(fadeTarget - fade) < delta) {
        setFade(fadeTarget);
    } else {
        setFade(fadeTarget > fade ? fade + delta : fade - delta);
    }
}

void GameLoop::resizeViewport() {
    display->getViewport()->setWidth(windowWidth());
    display->getViewport()->setHeight(windowHeight());
    // The message manager receives the window width too.
    if (messageManager) messageManager->setScreenWidth(windowWidth());
}

void GameLoop::applyViewHeight() {
    display->applyViewHeight();
}

void GameLoop::handleEvent(const SDL_Event& event) {
    // Only key presses matter. While paused, the pause menu sees the key first, and Escape toggles
    // pause only if the menu did not take it.
    if (event.type != SDL_KEYDOWN) return;
    // A page waiting for a key takes Escape too: it cancels the wait only.
    if (paused && pauseMenu && pauseMenu->onKeyDown(event.key.keysym.sym)) return;
    if (event.key.keysym.sym == SDLK_ESCAPE) setPaused(!paused);
}

void GameLoop::runStep(const Timing::Time& frameTime, const Timing::Time& step) {
    Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    if (input) {
        // For each fixed step, player 0's input is either recorded as it stands or overwritten
        // with the replay's state before the world reads it.
        input->beginStep();
        if (replayMode == recordingReplay) {
            inputReplay.record(input->getActionState(0));
        } else if (replayMode == playingReplay) {
            inputReplay.playback();
            if (input->getMapper(0)) input->getMapper(0)->setState(inputReplay.getState());
        }
    }
    // The player's control reads the frame's own time, unscaled.
    world->runFixedStep(frameTime, step);
    // Look positions are stamped with this count, in recording and playback
    // alike.
    playerManager->getPlayerControl()->getLookReplay().advanceStep();
}

void GameLoop::update(const Timing::Time& frameTime) {
    // While paused, no world step runs: the world's time stands still, and only input, the menu
    // and the camera size are kept current.
    if (paused) {
        Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
        if (input) input->pollInput();
        pauseMenu->update(frameTime);
        applyViewHeight();
        if (pauseMenu->isResumeRequested()) {
            pauseMenu->setResumeRequested(false);
            setPaused(false);
        } else if (pauseMenu->isRestartRequested()) {
            pauseMenu->setRestartRequested(false);
            // loadLevel replaces the path it is given.
            const std::string path = mapPath;
            if (loadLevel(path)) start();
        }
        return;
    }
    // The check is strict, so the level ends on the first unpaused frame after levelEndTime, with
    // no steps run in that frame.
    if (levelEndPending && world->getTime() > levelEndTime) {
        finishLevel();
        return;
    }

    // The schedule decides how many fixed steps this frame gets. Zero steps still run the
    // per-frame effects below with frame.elapsed.
    FixedStepSchedule::Frame frame = schedule.plan(frameTime);
    for (std::int32_t i = 0; i < frame.steps; ++i) runStep(frameTime, frame.stepTime);

    updateFade(frame.elapsed);
    // Messages wait while the level's name shows.
    if (!hud->isLevelNameShowing(world->getTime())) messageManager->update(frame.elapsed);
    display->update(frame.elapsed);
    world->runPhase(World::EffectPhase, frame.elapsed);
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    if (particles) {
        for (Iterator::Iterator<std::shared_ptr<Particle::ParticleLayer>> it = particles->getLayers(); it.hasNext();) {
            it.next()->update(frame.elapsed);
        }
    }
}

void GameLoop::render() {
    // The renderables are collected into the registry, which is emptied again after the lighting
    // pass has drawn them.
    renderRegistry.setLayerObjects(display->getCamera());
    world->submitRenderables(renderRegistry);
    // The light buffer first: the screen is then drawn in one run, from
    // its clear to the HUD.
    lightingPass->prepare(lightingView);

    display->getViewport()->apply();
    display->getCamera()->applyProjection();
    OpenGL::applyClearColor(backgroundColor);
    glClear(GL_COLOR_BUFFER_BIT);
    // The background lights go straight onto the cleared screen, behind everything the lighting
    // pass draws.
    if (drawBGLights.getBool()) bgLightRenderer->render(*display->getCamera(), *display->getViewport(), backgroundColor);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    lightingPass->render(lightingView);
    renderRegistry.clearLayers();
    renderRegistry.clearLayerObjects();

    // Unbinds textures so the untextured mask and debug shapes draw in flat colour, and resets the
    // blend function before the HUD.
    glBindTexture(GL_TEXTURE_2D, 0);
    drawBoundaryMask();
    if (physicsDrawDebug.getBool()) drawPhysicsDebug();
    if (collisionDrawDebug.getBool()) drawCollisionDebug();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // The pause menu draws while paused (with the cursor); the HUD otherwise.
    SDL_ShowCursor(paused ? SDL_ENABLE : SDL_DISABLE);
    if (!paused) {
        const OpenGL::Viewport& viewport = *display->getViewport();
        // The prompt of whatever the player could use right now.
        std::shared_ptr<TWPlayer::PlayerControl> control =
            TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerControl);
        std::shared_ptr<TWObject::Activator> target = control ? control->getActivationTarget() : nullptr;
        hud->render(world->getTime(), viewport.getWidth(), viewport.getHeight(), target.get());
    }
    // Over the HUD too: the weapons' aim and overlays, the prompt and the
    // messages darken with the level, and nothing stands over the black.
    drawFade();
    if (paused) pauseMenu->render();
}

// Darkens the view near each level edge it can see. Example: bounds minY 0, mask 50, view minY
// -30: since 50 > -30, a band runs from transparent at y 50 to black at y 0, and stays black down
// to -30. With view minY 100, no band is drawn.
void GameLoop::drawBoundaryMask() {
    const double mask = boundaryMaskLength.getDouble();
    const OpenGL::Camera2D& camera = *display->getCamera();
    const double viewMinX = camera.getMinX(), viewMaxX = camera.getMaxX();
    const double viewMinY = camera.getMinY(), viewMaxY = camera.getMaxY();
    const Spatial::AlignedBox2D& bounds = levelBounds;

    // One band: from transparent at `inner` to black at `edge` and beyond
    // to `outer`, across the view along the other axis from `from` to `to`.
    auto band = [](bool vertical, double inner, double edge, double outer, double from, double to) {
        glBegin(GL_QUAD_STRIP);
        const double stops[3] = {inner, edge, outer};
        const float alphas[3] = {0.0f, 1.0f, 1.0f};
        for (int i = 0; i < 3; ++i) {
            glColor4f(0.0f, 0.0f, 0.0f, alphas[i]);
            if (vertical) {
                glVertex2d(stops[i], from);
                glVertex2d(stops[i], to);
            } else {
                glVertex2d(from, stops[i]);
                glVertex2d(to, stops[i]);
            }
        }
        glEnd();
    };

    // Each band is drawn only when its inner edge lies inside the view.
    if (bounds.getMinY() + mask > viewMinY)
        band(false, bounds.getMinY() + mask, bounds.getMinY(), std::min(viewMinY, bounds.getMinY()), viewMinX, viewMaxX);
    if (bounds.getMaxY() - mask < viewMaxY)
        band(false, bounds.getMaxY() - mask, bounds.getMaxY(), std::max(viewMaxY, bounds.getMaxY()), viewMinX, viewMaxX);
    if (bounds.getMinX() + mask > viewMinX)
        band(true, bounds.getMinX() + mask, bounds.getMinX(), std::min(viewMinX, bounds.getMinX()), viewMinY, viewMaxY);
    if (bounds.getMaxX() - mask < viewMaxX)
        band(true, bounds.getMaxX() - mask, bounds.getMaxX(), std::max(viewMaxX, bounds.getMaxX()), viewMinY, viewMaxY);
}

void GameLoop::drawFade() {
    // With identity matrices, the quad from -1 to 1 covers the whole viewport in clip coordinates.
    if (fade <= 0.0f) return;
    // The whole viewport, whatever projection the HUD left in force.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.0f, 0.0f, 0.0f, fade);
    glBegin(GL_QUADS);
    glVertex2d(-1.0, -1.0);
    glVertex2d(1.0, -1.0);
    glVertex2d(1.0, 1.0);
    glVertex2d(-1.0, 1.0);
    glEnd();
}

void GameLoop::drawPhysicsDebug() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Scales the physics world's units up to world units for Box2D's debug drawing.
    const double scale = Physics::physicsScale();
    glScaled(scale, scale, 1.0);
    world->getPhysicsWorld().getB2World()->DebugDraw();
    glPopMatrix();
}

void GameLoop::drawCollisionDebug() {
    glEnable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
    // Outlines, in half-transparent white, the shapes on every collision layer within the camera's
    // area.
    Collision::CollisionQuery query(Collision::allLayers);
    OutlineOperator outline;
    world->getCollisionManager().query(*display->getCamera(), query, outline);
}

}  // namespace TWGame
}  // namespace Project
