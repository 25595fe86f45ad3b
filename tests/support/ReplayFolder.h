#pragma once

// Where the story levels' solutions and recorded replays lie
// (tests/data/replays), named after the level file: "level/story/lobby.fhm"
// has lobby.solution and lobby.rpl, and lobby.walk, the walk straight to the
// exit that the level must refuse. "missing.txt" there lists the story
// levels that have no replay yet, "walkable.txt" those that the walk still
// finishes.

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

// Whether a regular file is there; false on any error.
inline bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

inline std::string replayFolder() { return std::string(PROJECT_TEST_DATA_DIR) + "/replays"; }

// "level/story/lobby.fhm" -> "lobby".
inline std::string levelStem(const std::string& mapPath) { return std::filesystem::path(mapPath).stem().string(); }

inline std::string replayPathOf(const std::string& mapPath) { return replayFolder() + "/" + levelStem(mapPath) + ".rpl"; }

inline std::string solutionPathOf(const std::string& mapPath) {
    return replayFolder() + "/" + levelStem(mapPath) + ".solution";
}

inline std::string walkPathOf(const std::string& mapPath) { return replayFolder() + "/" + levelStem(mapPath) + ".walk"; }

// A script that uses what the level offers but leaves its idea out; it must
// not finish the level.
inline std::string shortcutPathOf(const std::string& mapPath) {
    return replayFolder() + "/" + levelStem(mapPath) + ".shortcut";
}

// The level files a list in the folder names, one a line ('#' starts a
// comment).
inline std::set<std::string> listedLevels(const std::string& listName) {
    std::set<std::string> levels;
    std::ifstream in(replayFolder() + "/" + listName);
    std::string line;
    while (std::getline(in, line)) {
        const std::string::size_type comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        std::istringstream words(line);
        std::string path;
        if (words >> path) levels.insert(path);
    }
    return levels;
}

inline std::set<std::string> levelsWithoutReplay() { return listedLevels("missing.txt"); }

inline std::set<std::string> levelsWalkedThrough() { return listedLevels("walkable.txt"); }
// A replay file the game wrote into the folder (the last one listed); empty
// when there is none or the folder cannot be read.
inline std::string replayWrittenIn(const std::string& folder) {
    std::string replay;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) replay = entry.path().string();
    return replay;
}
