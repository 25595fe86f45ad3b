#pragma once

// The real game under a display, for the story levels' solutions: a level's
// scripted solution is played with replay recording on, as a player records
// one, and a recorded replay is played back as a player starts one (the
// replay prompt's path).

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "game/play/GameDisplay.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/LevelOutline.h"
#include "graphics/opengl/Camera2D.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "support/GameGLTest.h"
#include "support/LevelFinishCounter.h"
#include "support/ReplayFolder.h"
#include "support/SolutionScript.h"

class ReplayGLTest : public GameGLTest {
protected:
    explicit ReplayGLTest(const std::string& homePrefix) : GameGLTest(homePrefix) {}

    void SetUp() override {
        GameGLTest::SetUp();
        if (HasFatalFailure()) return;
        events->addTriggerObserver(Project::Event::LevelFinishedTrigger, finished);
    }

    // The story levels in story order, as the game's catalogue reads them
    // from its data.
    static std::vector<std::string> storyLevelPaths() {
        std::vector<std::string> paths;
        const Project::TWGame::GlobalLevelManager* levels = Project::TWGame::GlobalLevelManager::getInstance();
        if (!levels) return paths;
        for (unsigned i = 0; i < levels->getStoryLevelCount(); ++i) paths.push_back(levels->getStoryLevel(i)->path);
        return paths;
    }

    // The extra levels the game ships (the "Extra" source's folder), as the
    // extra level page lists them, sorted by path.
    static std::vector<std::string> extraLevelPaths() {
        using Project::TWGame::GlobalLevelManager;
        std::vector<std::string> paths;
        GlobalLevelManager* levels = GlobalLevelManager::getInstance();
        if (!levels) return paths;
        levels->scanLevelDirectory(GlobalLevelManager::extraSource);
        for (auto it = levels->getCustomLevels(GlobalLevelManager::extraSource); it.hasNext();) {
            paths.push_back(it.next().path);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // Starts the level with recording on and plays the script. Empty when
    // the level ended within the script's bound, else what went wrong. The
    // game writes the recording when the level's closing fade is over, as
    // for a player; recordedReplay names that file.
    std::string recordSolution(const std::string& mapPath, const SolutionScript& script) {
        using namespace Project;
        Setting::SettingManager::getInstance()->set("game.replayRecordEnable", Setting::SettingValue(true));
        TWGame::LevelOutline outline(0);
        outline.path = mapPath;
        outline.name = levelStem(mapPath);
        const int finishedBefore = finished->count;
        TWGame::GlobalLevelManager::getInstance()->startCustomLevel(outline);
        if (game->getMapPath() != mapPath) return "the level did not start";
        if (game->getReplayMode() != 1) return "the level did not record";
        aiming = false;
        for (const SolutionStep& step : script.steps) {
            const std::string failure = runStep(step, finishedBefore);
            if (!failure.empty()) return "line " + std::to_string(step.line) + ": " + failure;
        }
        releaseAll();
        return waitForClosingFade();
    }

    // Plays a replay file through the replay prompt's path. The number of
    // frames until the level ended, or -1 when it did not within maxFrames
    // or the replay did not play.
    int playReplay(const std::string& path, int maxFrames) {
        const int finishedBefore = finished->count;
        mainLoop->startReplay(path);
        if (game->getReplayMode() != 2) return -1;
        for (int frame = 1; frame <= maxFrames; ++frame) {
            frames(1);
            if (finished->count > finishedBefore) return waitForClosingFade().empty() ? frame : -1;
        }
        return -1;
    }

    std::string recordedReplay(const std::string& mapPath) const {
        return mainLoop->getUserFiles().getReplayDirectory() + "/" + Project::TWGame::GameLoop::replayFileName(levelStem(mapPath));
    }

    std::shared_ptr<LevelFinishCounter> finished = std::make_shared<LevelFinishCounter>();

private:
    // How a script's action reaches the game: the first binding of the
    // default mapping (data/input/defaultMapping.ini).
    struct Binding {
        const char* action;
        SDLKey key;
        Uint8 button;
    };

    static const Binding* bindingOf(const std::string& action) {
        static const Binding bindings[] = {
            {"move_left", SDLK_LEFT, 0},          {"move_right", SDLK_RIGHT, 0},
            {"jump", SDLK_SPACE, 0},              {"activate", SDLK_e, 0},
            {"weapon_aim", SDLK_UNKNOWN, SDL_BUTTON_RIGHT},
            {"zapper_aim", SDLK_LSHIFT, 0},       {"fire", SDLK_UNKNOWN, SDL_BUTTON_LEFT},
            {"secondary_fire", SDLK_q, 0},        {"switch_weapon", SDLK_TAB, 0},
            {"weapon_special", SDLK_f, 0},        {"adjust_shot_up", SDLK_UNKNOWN, SDL_BUTTON_WHEELUP},
            {"adjust_shot_down", SDLK_UNKNOWN, SDL_BUTTON_WHEELDOWN},
            {"zoom_out", SDLK_z, 0},              {"walk", SDLK_LCTRL, 0},
        };
        for (const Binding& binding : bindings) {
            if (action == binding.action) return &binding;
        }
        return nullptr;
    }

    bool press(const std::string& action, bool down) {
        const Binding* binding = bindingOf(action);
        if (!binding) return false;
        if (binding->button == 0) {
            key(binding->key, down);
        } else {
            SDL_Event event = {};
            event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = binding->button;
            Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
        }
        if (down) {
            held.push_back(action);
        } else {
            for (auto it = held.begin(); it != held.end(); ++it) {
                if (*it == action) {
                    held.erase(it);
                    break;
                }
            }
        }
        return true;
    }

    void releaseAll() {
        const std::vector<std::string> stillHeld = held;
        for (const std::string& action : stillHeld) press(action, false);
    }

    // One frame of play, the pointer first kept on the aimed world point.
    void frame() {
        if (aiming) {
            const Project::Math::Vector2 view = game->getDisplay()->getCamera()->worldToView(aimTarget);
            mouseAt(static_cast<int>(view.x() * Project::Input::screenWidth()),
                    static_cast<int>((1.0 - view.y()) * Project::Input::screenHeight()));
        }
        frames(1);
    }

    Project::Math::Vector2 playerPosition() const {
        return Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject()->getPosition();
    }

    std::string runStep(const SolutionStep& step, int finishedBefore) {
        switch (step.kind) {
            case SolutionStep::Hold:
            case SolutionStep::Release:
                return press(step.action, step.kind == SolutionStep::Hold) ? "" : "no action " + step.action;
            case SolutionStep::Tap:
                if (!press(step.action, true)) return "no action " + step.action;
                for (int i = 0; i < step.frames; ++i) frame();
                press(step.action, false);
                return "";
            case SolutionStep::Wait:
                for (int i = 0; i < step.frames; ++i) frame();
                return "";
            case SolutionStep::Until:
                for (int i = 0; i < step.frames; ++i) {
                    const double at = step.axis == 'x' ? playerPosition().x() : playerPosition().y();
                    if (step.above ? at > step.value : at < step.value) return "";
                    frame();
                }
                return "the player is at " + describe(playerPosition()) + " after " + std::to_string(step.frames) +
                       " frames";
            case SolutionStep::Aim:
                aiming = true;
                aimTarget = step.target;
                return "";
            case SolutionStep::AimOff:
                aiming = false;
                return "";
            case SolutionStep::Finish:
                for (int i = 0; i < step.frames && finished->count == finishedBefore; ++i) frame();
                if (finished->count > finishedBefore) return "";
                return "the level did not end; the player is at " + describe(playerPosition());
        }
        return "";
    }

    // The level manager's answer comes once the closing fade is over.
    std::string waitForClosingFade() {
        for (int i = 0; i < 600 && game->isLevelEndPending(); ++i) frames(1);
        return game->isLevelEndPending() ? "the closing fade did not end" : "";
    }

    static std::string describe(const Project::Math::Vector2& at) {
        return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
    }

    std::vector<std::string> held;
    bool aiming = false;
    Project::Math::Vector2 aimTarget;
};
