/*
 * Starts a replay from the console: the replay file's first item is a braced map path, and that
 * map is started as a custom level while the game loop is told to play the file back.
 */
#include "game/shell/ReplayStarter.h"

#include <fstream>
#include <iostream>

#include "foundation/misc/FileProblemReport.h"
#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/LevelOutline.h"

namespace Project {
namespace TWGame {

bool ReplayStarter::promptReplay(std::string& path) {
    // With replay mode off, nothing is printed or read.
    if (!Setting::findSetting("game.replayModeEnable").getBool()) return false;
    std::cout << "Enter replay file path: " << std::flush;
    // Reading with >> stops at whitespace, so a path containing spaces is cut at its first space.
    return static_cast<bool>(std::cin >> path);
}

void ReplayStarter::startReplay(const std::string& path, GameLoop* gameLoop, GlobalLevelManager* levelManager) {
    Misc::FileProblemReport report(path);
    std::ifstream in;
    if (!Misc::openReadableFile(in, path)) {
        // Problems go into the report, and an early return leaves the game loop and the level
        // manager as they were.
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
    // The replay file is handed to the game loop before the level starts, so playback is already
    // set when loading begins.
    if (gameLoop) gameLoop->setReplayFile(path);
    if (levelManager) levelManager->startCustomLevel(outline);
}

}  // namespace TWGame
}  // namespace Project
