#pragma once

#include <string>

namespace Project {
namespace TWGame {

class GameLoop;
class GlobalLevelManager;

// Replays started by hand: the console prompt for a replay file, and the
// start of the level a replay file was recorded in with the game loop set
// to play the file back there.
class ReplayStarter {
public:
    // Only while "game.replayModeEnable" is true: asks on the console for a
    // replay file's path; false when it did not ask or read nothing.
    static bool promptReplay(std::string& path);
    // Reads the level's map path from the replay file, has the game loop
    // play the file at the next level start and asks the level manager to
    // start that level (a custom level named "Replay"). A file that cannot
    // be read changes nothing and is told on stderr.
    static void startReplay(const std::string& path, GameLoop* gameLoop, GlobalLevelManager* levelManager);
};

}  // namespace TWGame
}  // namespace Project
