/*
 * Builds the story catalogue from resource path lists at construction, and builds the custom level
 * sets on request by walking directories on disk; both hold LevelOutline values read from each
 * file's header. The story levels sit in one flat vector, and floorStarts holds the index of each
 * floor's first level, so floor queries are index arithmetic. Starting a level only dispatches a
 * RequestStartLevelEvent. levelFinished raises "save.progress" and then starts the next story
 * level or sends the player to the menu. customActive decides whether the current outline is the
 * custom one or a story one.
 */
#include "game/play/GlobalLevelManager.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <system_error>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/RequestMainMenuPageEvent.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/misc/FileProblemReport.h"
#include "foundation/misc/ReadableFile.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/setting/SettingManager.h"

namespace Project {
namespace TWGame {

namespace {

const char* const progressKey = "save.progress";
const char* const extraDirectoryKey = "file.extraLevelDirectory";
const char* const levelExtension = ".fhm";
const int endSequencePage = 6;

std::shared_ptr<const Resource::ResourcePathArray> findPathArray(const std::string& name) {
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (resources == nullptr) return nullptr;
    return std::dynamic_pointer_cast<const Resource::ResourcePathArray>(
        resources->getResource(Resource::pathArrayType, name));
}

// The error_code overload makes a broken entry count as no level file instead of throwing.
bool isLevelFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) && entry.path().extension().string() == levelExtension;
}

// Only tests that the file opens; its content is not checked here.
bool canOpen(const std::string& path) {
    std::ifstream in;
    return Misc::openReadableFile(in, path);
}

}  // namespace

GlobalLevelManager::GlobalLevelManager() : currentStoryLevel(0), customOutline(0), customActive(false) {
    buildStoryCatalogue();
}

GlobalLevelManager::~GlobalLevelManager() {}

void GlobalLevelManager::buildStoryCatalogue() {
    std::shared_ptr<const Resource::ResourcePathArray> floors = findPathArray("level/storyFloorPaths");
    if (!floors) return;
    for (uint32_t f = 0; f < floors->size(); ++f) {
        // Recorded before the floor's list is looked up, so a floor whose list is missing still
        // gets a start and counts as a floor of size 0.
        floorStarts.add(storyLevels.size());
        std::shared_ptr<const Resource::ResourcePathArray> levels = findPathArray(floors->get(f));
        if (!levels) continue;
        for (uint32_t i = 0; i < levels->size(); ++i) {
            // Each outline is numbered by its index in storyLevels.
            LevelOutline outline(static_cast<int>(storyLevels.size()));
            outline.readHeader(levels->get(i));
            storyLevels.add(outline);
        }
    }
}

const LevelOutline* GlobalLevelManager::getStoryLevel(unsigned i) const {
    return i < storyLevels.size() ? &storyLevels.get(i) : nullptr;
}

unsigned GlobalLevelManager::getFloorStart(unsigned floor) const {
    // Past the last floor the start is the level count, which lets getFloorSize use the next
    // floor's start even for the last floor.
    return floor < floorStarts.size() ? floorStarts.get(floor) : storyLevels.size();
}

unsigned GlobalLevelManager::getFloorSize(unsigned floor) const {
    if (floor >= floorStarts.size()) return 0;
    // Example: floors of 3 and 2 levels give floorStarts {0, 3} and 5 levels, so floor 1 has size
    // 5 - 3 = 2.
    return getFloorStart(floor + 1) - floorStarts.get(floor);
}

int GlobalLevelManager::getFloorOfLevel(unsigned i) const {
    for (unsigned f = 0; f < floorStarts.size(); ++f) {
        // With those floors, level 4 fails 4 < 0 + 3 and passes 4 < 3 + 2, giving floor 1; level 9
        // passes neither and falls through to the last floor.
        if (i < getFloorStart(f) + getFloorSize(f)) return static_cast<int>(f);
    }
    return static_cast<int>(floorStarts.size()) - 1;
}

int GlobalLevelManager::getProgress() const {
    return Setting::findSetting(progressKey).getInt();
}

void GlobalLevelManager::setProgress(int progress) {
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    if (settings) settings->set(progressKey, Setting::SettingValue(static_cast<int32_t>(progress)));
}

void GlobalLevelManager::setCurrentStoryLevel(unsigned i) {
    const unsigned last = storyLevels.size() - 1u;  // wraps with no story levels: i is kept
    currentStoryLevel = i < last ? i : last;
}

const LevelOutline* GlobalLevelManager::getCurrentOutline() const {
    return customActive ? &customOutline : getStoryLevel(currentStoryLevel);
}

bool GlobalLevelManager::startStoryLevel(unsigned i) {
    // The progress is the highest open index: with progress 2, levels 0 to 2 can be started and 3
    // is refused.
    if (i >= storyLevels.size() || i > static_cast<unsigned>(getProgress())) return false;
    // A level whose file is gone would leave the request unanswered and the
    // player facing whatever was shown before: refuse it instead.
    if (!canOpen(storyLevels.get(i).path)) return false;
    setCurrentStoryLevel(i);
    customActive = false;
    // Returns what requestLevel returns, which is false only when there is no event handler.
    return requestLevel(storyLevels.get(i).path);
}

void GlobalLevelManager::startCustomLevel(const LevelOutline& outline) {
    customActive = true;
    customOutline = outline;
    requestLevel(outline.path);
}

bool GlobalLevelManager::requestLevel(const std::string& path) {
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events == nullptr) return false;
    events->dispatchEvent(std::make_shared<Event::RequestStartLevelEvent>(path));
    return true;
}

void GlobalLevelManager::levelFinished() {
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (customActive) {
        if (events) events->dispatchTrigger(Event::ReturnToMainMenuTrigger);
        return;
    }
    // Finishing level 2 gives next 3. Progress only grows, so replaying an earlier level never
    // lowers it, and preferences are saved only when it rose.
    const unsigned next = currentStoryLevel + 1;
    if (static_cast<unsigned>(getProgress()) < next) {
        setProgress(static_cast<int>(next));
        if (events) events->dispatchTrigger(Event::SavePreferencesTrigger);
    }
    if (next < storyLevels.size()) {
        // The finished level must not stay running behind its closing fade
        // when the next one cannot be started.
        if (!startStoryLevel(next) && events) events->dispatchTrigger(Event::ReturnToMainMenuTrigger);
        return;
    }
    // After the last story level, the main menu is asked to show the end sequence page.
    if (events) events->dispatchEvent(std::make_shared<Event::RequestMainMenuPageEvent>(endSequencePage));
}

void GlobalLevelManager::scanLevelDirectory(int source) {
    if (source < 0 || source >= sourceCount) return;
    // Cleared first, so a directory that is unset or gone leaves the source with no levels.
    customLevels[source].clear();
    const std::string root = getLevelDirectory(source);
    std::error_code error;
    if (root.empty() || !std::filesystem::is_directory(root, error)) return;

    // Breadth first. Directories already visited (by their resolved path) are
    // not entered again, so a symbolic link back up the tree ends the walk
    // instead of looping; the number of directories is bounded too.
    std::deque<std::filesystem::path> queue;
    std::set<std::filesystem::path> visited;
    queue.push_back(root);
    unsigned scanned = 0;
    while (!queue.empty() && scanned < maxScannedDirectories) {
        const std::filesystem::path directory = queue.front();
        queue.pop_front();
        const std::filesystem::path resolved = std::filesystem::canonical(directory, error);
        // Checking the resolved path, not the queued one, makes two routes to the same directory
        // count once; a directory whose path cannot be resolved is skipped.
        if (error || !visited.insert(resolved).second) continue;
        ++scanned;
        std::filesystem::directory_iterator entries(directory, error);
        if (error) continue;  // an unreadable directory is skipped
        const std::filesystem::directory_iterator end;
        for (; entries != end; entries.increment(error)) {
            const std::filesystem::directory_entry& entry = *entries;
            std::error_code entryError;
            if (isLevelFile(entry)) {
                // Files past maxCustomLevels are not read, but the walk still goes on to queue
                // subdirectories.
                if (customLevels[source].size() < maxCustomLevels) addCustomLevel(entry.path().string(), source);
            } else if (entry.is_directory(entryError)) {
                queue.push_back(entry.path());
            }
        }
    }
}

void GlobalLevelManager::addCustomLevel(const std::string& path, int source) {
    // The outline's number is its position in the source's set.
    LevelOutline outline(static_cast<int>(customLevels[source].size()));
    outline.readHeader(path);
    // The list shows a refused level in red; the player learns why here.
    if (outline.refusal != LevelOutline::notRefused) {
        Misc::FileProblemReport(path).add(std::string(), outline.getRefusalReason());
    }
    customLevels[source].add(outline);
}

Iterator::Iterator<LevelOutline> GlobalLevelManager::getCustomLevels(int source) const {
    // A static empty set, so an invalid source still yields a valid iterator.
    static const Container::Set<LevelOutline> none;
    if (source < 0 || source >= sourceCount) return none.getIterator();
    return customLevels[source].getIterator();
}

std::string GlobalLevelManager::getLevelDirectory(int source) const {
    if (source == extraSource) {
        // Read from the setting on every call, so a changed setting applies at the next scan.
        return Setting::findSetting(extraDirectoryKey).getString();
    }
    if (source == userSource) return userLevelDirectory;
    return std::string();
}

std::string levelSourceName(int source) {
    if (source == GlobalLevelManager::extraSource) return "Extra";
    if (source == GlobalLevelManager::userSource) return "Custom";
    return std::string();
}

}  // namespace TWGame
}  // namespace Project
