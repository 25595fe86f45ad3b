#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/engine/SubLoop.h"
#include "foundation/event/TriggerEventEnabler.h"
#include "foundation/input/InputStateReplay.h"
#include "foundation/math/Color.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"
#include "game/play/FixedStepSchedule.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "graphics/render/RenderView.h"

namespace Project {
namespace Misc {
class FileProblemReport;
}
namespace World {
class GameWorld;
}
namespace Render {
class LightingPass;
}
namespace TWMap {
class TWMapParser;
}
namespace TWRender {
class BGLightManager;
class BGLightRenderer;
}
namespace TWPlayer {
class GlobalPlayerManager;
class PlayerStatusReport;
}

namespace TWGame {

class GameDisplay;
class GlobalMessageManager;
class HudOverlay;
class PauseMenu;

// The sub-loop that runs a level: it loads and starts levels, advances the
// world in fixed steps, draws a frame, pauses, fades the screen and ends a
// level a fixed delay after the level-finished trigger. Made once by the
// application loop, it owns the play objects (world and display, each
// registered as its singleton) and the level parser for the whole run; a
// level change only empties the world.
class GameLoop : public Engine::SubLoop, public Event::TriggerEventEnabler {
public:
    // What the level started last does with its input, decided at its start
    // and kept for the whole level.
    enum ReplayMode : int { noReplay = 0, recordingReplay = 1, playingReplay = 2 };

    // Needs a current GL context (the lighting pass makes its buffer).
    GameLoop();
    ~GameLoop() override;

    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    bool isPaused() const override { return paused; }
    bool isDone() const override { return false; }
    void update(const Timing::Time& frameTime) override;
    void handleEvent(const SDL_Event& event) override;
    void render() override;

    // 0: the video mode changed; 7: the level is finished.
    void onTrigger(Event::TriggerType trigger) override;

    // False, changing nothing, when the map file does not open or is larger
    // than a level may be (Map::LevelLimits::maxFileBytes); the file's
    // problem report says which.
    bool loadLevel(const std::string& mapPath);
    void start();
    // Empties the world when the game is left for the menu.
    void discardLevel();
    void finishLevel();
    // "render.screenFadeRate" and "levelEnd.finishDelay" back to their
    // defaults, which a level-end trigger may have changed.
    void restoreLevelEndSettings();
    // Writes the recording of the level just finished (recording mode only)
    // to the replay directory; false when nothing was written.
    bool saveReplay();
    // The file a replay of a level of this name is written to: the ASCII
    // letters, digits and '-' among its first nine characters, then ".rpl";
    // "replay.rpl" when none of them is there.
    static std::string replayFileName(const std::string& levelName);

    // Pausing opens the pause menu on its main page.
    void setPaused(bool paused);
    void setReplayFile(const std::string& path) { replayFile = path; }
    void setReplayDirectory(const std::string& directory) { replayDirectory = directory; }
    ReplayMode getReplayMode() const { return replayMode; }

    // 0 fully visible, 1 black; both clamped to [0, 1].
    void setFade(float value);
    void setFadeTarget(float value);
    float getFade() const { return fade; }
    float getFadeTarget() const { return fadeTarget; }
    bool isFadeDone() const { return fade == fadeTarget; }
    void updateFade(const Timing::Time& elapsed);

    void resizeViewport();
    void applyViewHeight();

    const std::string& getMapPath() const { return mapPath; }
    const Spatial::AlignedBox2D& getLevelBounds() const { return levelBounds; }
    const std::string& getMusicTrack() const { return musicTrack; }
    bool isLevelEndPending() const { return levelEndPending; }
    const Timing::Time& getLevelEndTime() const { return levelEndTime; }
    const FixedStepSchedule& getSchedule() const { return schedule; }
    const std::shared_ptr<World::GameWorld>& getWorld() const { return world; }
    const std::shared_ptr<GameDisplay>& getDisplay() const { return display; }
    TWRender::BGLightRenderer& getBGLightRenderer() { return *bgLightRenderer; }
    const std::shared_ptr<TWPlayer::GlobalPlayerManager>& getPlayerManager() const { return playerManager; }
    const std::shared_ptr<GlobalMessageManager>& getMessageManager() const { return messageManager; }
    PauseMenu& getPauseMenu() const { return *pauseMenu; }
    HudOverlay& getHud() const { return *hud; }

private:
    void createWorld();
    void createPlayerManager();
    void createMessageManager();
    void createDisplay();
    void createLighting();
    void createBackgroundLights();
    void readRenderSettings();
    void applyMapProperties();
    // A list the level names that cannot be read is told to report.
    void loadLevelResourceLists(Misc::FileProblemReport& report);
    void addParticleLayers();
    void runStep(const Timing::Time& frameTime, const Timing::Time& step);
    void applySoundVolume();
    void drawBoundaryMask();
    void drawFade();
    void drawPhysicsDebug();
    void drawCollisionDebug();

    std::shared_ptr<World::GameWorld> world;
    // After the world, so that the player's parts go while it still stands.
    std::shared_ptr<TWPlayer::GlobalPlayerManager> playerManager;
    std::shared_ptr<TWPlayer::PlayerStatusReport> playerStatus;
    FixedStepSchedule schedule;
    std::shared_ptr<GlobalMessageManager> messageManager;
    std::shared_ptr<GameDisplay> display;
    std::string mapPath;
    std::unique_ptr<TWMap::TWMapParser> parser;
    Spatial::AlignedBox2D levelBounds;
    std::string musicTrack;
    std::unique_ptr<PauseMenu> pauseMenu;
    std::unique_ptr<HudOverlay> hud;
    bool paused;
    Input::InputStateReplay inputReplay;
    ReplayMode replayMode;
    std::string replayFile;
    std::string replayDirectory;

    Setting::SettingHandle physicsDrawDebug;
    Setting::SettingHandle collisionDrawDebug;
    Setting::SettingHandle defaultScreenFadeRate;
    Setting::SettingHandle screenFadeRate;
    Setting::SettingHandle boundaryMaskLength;
    Setting::SettingHandle drawBGLights;

    // The register of background lights (the registered singleton) and the
    // pass that draws them behind the world.
    std::shared_ptr<TWRender::BGLightManager> bgLightManager;
    std::unique_ptr<TWRender::BGLightRenderer> bgLightRenderer;
    std::unique_ptr<Render::LightingPass> lightingPass;
    Render::RenderView lightingView;
    Render::RenderLayerRegistry renderRegistry;
    OpenGL::Color backgroundColor;

    float fade;
    float fadeTarget;
    bool levelEndPending;
    Timing::Time levelEndTime;
};

}  // namespace TWGame
}  // namespace Project
