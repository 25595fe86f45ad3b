#pragma once

#include <string>

#include "foundation/container/Set.h"
#include "foundation/container/Vector.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/misc/Singleton.h"
#include "game/play/LevelOutline.h"

namespace Project {
namespace TWGame {

// Every level the player can start: the story levels, grouped into floors and
// played in order, and two sets of custom levels found in level directories.
// It also decides which story levels are open (the setting "save.progress")
// and what follows a finished level.
class GlobalLevelManager : public Misc::Singleton<GlobalLevelManager> {
public:
    // Level sources of the custom sets.
    enum LevelSource { extraSource = 0, userSource = 1, sourceCount = 2 };

    // Builds the story catalogue from "level/storyFloorPaths"; the resource
    // lists must be loaded already.
    GlobalLevelManager();
    ~GlobalLevelManager() override;

    GlobalLevelManager(const GlobalLevelManager&) = delete;
    GlobalLevelManager& operator=(const GlobalLevelManager&) = delete;

    void setUserLevelDirectory(const std::string& directory) { userLevelDirectory = directory; }

    unsigned getStoryLevelCount() const { return storyLevels.size(); }
    unsigned getFloorCount() const { return floorStarts.size(); }
    // Null when i is past the last story level.
    const LevelOutline* getStoryLevel(unsigned i) const;
    unsigned getFloorStart(unsigned floor) const;
    unsigned getFloorSize(unsigned floor) const;
    // The floor holding level i; the last floor for an index past every
    // floor, -1 without floors.
    int getFloorOfLevel(unsigned i) const;

    int getProgress() const;
    void setProgress(int progress);

    unsigned getCurrentStoryLevel() const { return currentStoryLevel; }
    void setCurrentStoryLevel(unsigned i);
    bool isCustomLevelActive() const { return customActive; }
    // The custom level while one is active, else the current story level;
    // null when that is out of range.
    const LevelOutline* getCurrentOutline() const;

    // False, changing nothing, for a level past the progress or the story.
    // Also false when the level did not load: the start request found no map
    // (the game loop leaves everything as it was), so the menus stay shown.
    bool startStoryLevel(unsigned i);
    void startCustomLevel(const LevelOutline& outline);
    // After the closing fade of a finished level.
    void levelFinished();

    // Replaces the set of the source with every ".fhm" file under its
    // directory. Each file that cannot be started gets a line on stderr
    // saying why (LevelOutline::getRefusalReason).
    void scanLevelDirectory(int source);
    Iterator::Iterator<LevelOutline> getCustomLevels(int source) const;
    std::string getLevelDirectory(int source) const;

private:
    static const unsigned maxScannedDirectories = 4096;
    static const unsigned maxCustomLevels = 10000;

    void buildStoryCatalogue();
    void addCustomLevel(const std::string& path, int source);
    bool requestLevel(const std::string& path);

    Container::Vector<LevelOutline> storyLevels;
    Container::Vector<unsigned> floorStarts;
    Container::Set<LevelOutline> customLevels[sourceCount];
    unsigned currentStoryLevel;
    LevelOutline customOutline;
    bool customActive;
    std::string userLevelDirectory;
};

// "Extra" for source 0, "Custom" for source 1, empty otherwise.
std::string levelSourceName(int source);

}  // namespace TWGame
}  // namespace Project
