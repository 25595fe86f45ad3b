#pragma once

// The levels the game ships, as the game itself finds them, so that a test
// over every level cannot leave one out: the story levels of the level
// catalogue (read from "level/storyFloorPaths") and the extra levels of the
// "Extra" source's folder. Both need the running game's level manager.

#include <algorithm>
#include <string>
#include <vector>

#include "game/play/GlobalLevelManager.h"
#include "game/play/LevelOutline.h"

// The story levels in story order; empty without a level manager.
inline std::vector<std::string> storyLevelPaths() {
    std::vector<std::string> paths;
    const Project::TWGame::GlobalLevelManager* levels = Project::TWGame::GlobalLevelManager::getInstance();
    if (!levels) return paths;
    for (unsigned i = 0; i < levels->getStoryLevelCount(); ++i) paths.push_back(levels->getStoryLevel(i)->path);
    return paths;
}

// The extra levels, as the extra level page lists them, sorted by path.
inline std::vector<std::string> extraLevelPaths() {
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
