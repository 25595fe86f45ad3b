#pragma once

// The real game under a display, for the story levels' solutions: a level's
// scripted solution is played with replay recording on, as a player records
// one, a recorded replay is played back as a player starts one (the replay
// prompt's path), and a walk is played to see that the level holds out.

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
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
#include "geometry/physics/PhysicsBody.h"
#include "graphics/opengl/Camera2D.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "support/GameGLTest.h"
#include "support/LevelFinishCounter.h"
#include "support/ReplayFolder.h"
#include "support/ShippedLevels.h"
#include "support/SolutionScript.h"

class ReplayGLTest : public GameGLTest {
protected:
    explicit ReplayGLTest(const std::string& homePrefix) : GameGLTest(homePrefix) {}

    void SetUp() override {
        GameGLTest::SetUp();
        if (HasFatalFailure()) return;
        events->addTriggerObserver(Project::Event::LevelFinishedTrigger, finished);
    }

    // Starts the level with recording on and plays the script. Empty when
    // the level ended within the script's bound, else what went wrong. The
    // game writes the recording when the level's closing fade is over, as
    // for a player; recordedReplay names that file.
    std::string recordSolution(const std::string& mapPath, const SolutionScript& script) {
        const std::string failure = playScript(mapPath, script, Solution);
        return failure.empty() ? waitForClosingFade() : failure;
    }

    // Starts the level without recording and plays a walk (SolutionScript.h):
    // empty when the level did not end while the walk played and for its
    // closing bound, else what went wrong (the level's end included).
    std::string refuseWalk(const std::string& mapPath, const SolutionScript& script) {
        const std::string failure = playScript(mapPath, script, Walk);
        // A level the walk finished closes before the next one starts.
        waitForClosingFade();
        return failure;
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

    // Each level a list of the replay folder names must be a story level.
    static void expectStoryLevels(const std::vector<std::string>& levels, const std::set<std::string>& listed,
                                  const std::string& listName) {
        for (const std::string& level : listed) {
            EXPECT_NE(levels.end(), std::find(levels.begin(), levels.end(), level))
                << level << " is listed in " << listName << " but is no story level";
        }
    }

    std::string recordedReplay(const std::string& mapPath) const {
        return mainLoop->getUserFiles().getReplayDirectory() + "/" + Project::TWGame::GameLoop::replayFileName(levelStem(mapPath));
    }

    std::shared_ptr<LevelFinishCounter> finished = std::make_shared<LevelFinishCounter>();

private:
    enum ScriptKind { Solution, Walk };

    std::string playScript(const std::string& mapPath, const SolutionScript& script, ScriptKind kind) {
        using namespace Project;
        Setting::SettingManager::getInstance()->set("game.replayRecordEnable", Setting::SettingValue(kind == Solution));
        TWGame::LevelOutline outline(0);
        outline.path = mapPath;
        outline.name = levelStem(mapPath);
        const int finishedBefore = finished->count;
        TWGame::GlobalLevelManager::getInstance()->startCustomLevel(outline);
        if (game->getMapPath() != mapPath) return "the level did not start";
        if (kind == Solution && game->getReplayMode() != 1) return "the level did not record";
        aiming = false;
        std::string failure;
        for (const SolutionStep& step : script.steps) {
            failure = runStep(step, finishedBefore, kind);
            if (kind == Walk && failure.empty() && finished->count > finishedBefore) {
                failure = "the level ended: walking straight finished it";
            }
            if (!failure.empty()) {
                failure = "line " + std::to_string(step.line) + ": " + failure;
                break;
            }
        }
        releaseAll();
        return failure;
    }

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

    // Whether the player stands still on the ground, as against a wall.
    bool standsStill() const {
        std::shared_ptr<Project::TWPlayer::PlayerPhysicsObject> body =
            Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
        return body && body->isOnGround() && body->getBody() &&
               std::fabs(body->getBody()->getLinearVelocity().x()) < 20.0;
    }

    // In a walk a wait that runs out is the level doing its work, not a
    // failure, and the closing bound must pass without the level's end.
    std::string runStep(const SolutionStep& step, int finishedBefore, ScriptKind kind) {
        switch (step.kind) {
            case SolutionStep::Hold:
            case SolutionStep::Release:
                if (kind == Walk && !isMovement(step.action)) return step.action + " is not walking";
                return press(step.action, step.kind == SolutionStep::Hold) ? "" : "no action " + step.action;
            case SolutionStep::Tap:
                if (kind == Walk && !isMovement(step.action)) return step.action + " is not walking";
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
                if (kind == Walk) return "";
                return "the player is at " + describe(playerPosition()) + " after " + std::to_string(step.frames) +
                       " frames";
            case SolutionStep::UntilStopped: {
                // A few frames first: a player just set going is still too.
                int still = 0;
                for (int i = 0; i < step.frames; ++i) {
                    frame();
                    still = i >= 10 && standsStill() ? still + 1 : 0;
                    if (still >= 5) return "";
                }
                if (kind == Walk) return "";
                return "the player still moves at " + describe(playerPosition()) + " after " +
                       std::to_string(step.frames) + " frames";
            }
            case SolutionStep::Aim:
                aiming = true;
                aimTarget = step.target;
                return "";
            case SolutionStep::AimOff:
                aiming = false;
                return "";
            case SolutionStep::Finish:
                for (int i = 0; i < step.frames && finished->count == finishedBefore; ++i) frame();
                if (kind == Walk) return "";
                if (finished->count > finishedBefore) return "";
                return "the level did not end; the player is at " + describe(playerPosition());
        }
        return "";
    }

    // What a walk may do: move and jump, nothing else.
    static bool isMovement(const std::string& action) {
        return action == "move_left" || action == "move_right" || action == "jump" || action == "walk";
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
