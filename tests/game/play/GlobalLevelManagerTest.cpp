// The level catalogue: how story floors and custom directories are read,
// which story levels the progress opens, and what follows a finished level.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/event/RequestMainMenuPageEvent.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/event/TriggerObserver.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingTestFiles.h"
#include "game/play/GlobalLevelManager.h"
#include "level/map/LevelLimits.h"

using namespace Project;
using Project::TWGame::GlobalLevelManager;
using Project::TWGame::LevelOutline;

namespace {

// Builds a minimal level. It has the ClockworkFloors profile, a Name property and any extra header
// lines. It ends with one obj line, which the HeaderFields cases show ends the header.
std::string level(const std::string& name, const std::string& extra = "") {
    return "profileName: {ClockworkFloors}\nmapProperty: {Name} {" + name + "}\n" + extra + "obj: 1 < >\n";
}

// Records what the manager asks of the rest of the game, in order.
class Recorder : public Event::TriggerObserver {
public:
    // Only the file name is logged, so expected logs do not depend on where the scratch folder is.
    void onStart(const std::shared_ptr<const Event::RequestStartLevelEvent>& event) {
        log.push_back("start " + std::filesystem::path(event->mapPath).filename().string());
    }
    void onPage(const std::shared_ptr<const Event::RequestMainMenuPageEvent>& event) {
        log.push_back("page " + std::to_string(event->page));
    }
    // Triggers are logged by their enum value. Tests compare whole logs, so both the order and the
    // count of requests matter.
    void onTrigger(Event::TriggerType trigger) override { log.push_back("trigger " + std::to_string(trigger)); }

    std::vector<std::string> log;
};

class LevelCatalogueTest : public ::testing::Test {
protected:
    // The fixture never writes none.ini in the scratch folder, so tests set the progress they need
    // through setProgress.
    void SetUp() override {
        settings = std::make_shared<Setting::SettingManager>(folder.file("none.ini"));
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
        recorder = std::make_shared<Recorder>();
        // The observers hold recorder.get() as a raw pointer. They are declared after recorder, so
        // they are destroyed before it.
        startObserver = std::make_shared<Event::MethodObserver<Recorder, Event::RequestStartLevelEvent>>(
            recorder.get(), &Recorder::onStart);
        pageObserver = std::make_shared<Event::MethodObserver<Recorder, Event::RequestMainMenuPageEvent>>(
            recorder.get(), &Recorder::onPage);
        events->addObserver(startObserver);
        events->addObserver(pageObserver);
        // The recorder observes every trigger value from 0 to TriggerTypeCount - 1, so any trigger
        // the manager dispatches is logged.
        for (int trigger = 0; trigger < Event::TriggerTypeCount; ++trigger)
            events->addTriggerObserver(static_cast<Event::TriggerType>(trigger), recorder);
    }

    // Path arrays in the resource list form: name, count, entries.
    void addPathArrays(const std::string& list) {
        // readList parses one array per line in the form "{name} count {entry} ...".
        std::istringstream in(list);
        resources->getResourceMap(Resource::pathArrayType)->readList(in, "", false);
    }

    // Floors: floor0 = a, b, c; floor1 missing; floor2 = d, e (e's file absent).
    std::unique_ptr<GlobalLevelManager> makeStory() {
        const std::string a = folder.write("a.fhm", level("Alpha"));
        const std::string b = folder.write("b.fhm", level("Beta"));
        const std::string c = folder.write("c.fhm", level("Gamma"));
        // e.fhm is listed in floor2 but never written. That leaves story level 4 with an empty
        // path.
        const std::string d = folder.write("d.fhm", level("Delta"));
        // floor1 is named in storyFloorPaths but has no array of its own, so it counts as an empty
        // floor. Listing ClockworkFloors as supported marks the written levels as supported.
        addPathArrays("{level/storyFloorPaths} 3 {level/floor0} {level/floor1} {level/floor2}\n"
                      "{level/floor0} 3 {" + a + "} {" + b + "} {" + c + "}\n"
                      "{level/floor2} 2 {" + d + "} {" + folder.file("e.fhm") + "}\n"
                      "{level/supportedMapProfiles} 1 {ClockworkFloors}\n");
        // The manager is built after the arrays are registered. NoFloorListMeansNoStory shows that
        // a manager built without them has no story.
        return std::make_unique<GlobalLevelManager>();
    }

    void setProgress(int progress) { settings->set("save.progress", Setting::SettingValue(progress)); }

    SettingTest::ScratchFolder folder;
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
    std::shared_ptr<Recorder> recorder;
    std::shared_ptr<Event::Observer> startObserver;
    std::shared_ptr<Event::Observer> pageObserver;
};

// The starts are 0, 3, 3 and 5. The empty floor1 starts where floor2 does, and getFloorStart(3)
// equals the level count. Index 7 is out of range and gives size 0. Level 99 maps to the last
// floor, 2. The missing e.fhm still counts toward the 5 levels.
TEST_F(LevelCatalogueTest, FloorsCountEmptyFloorsAndMapLevelsToFloors) {
    std::unique_ptr<GlobalLevelManager> manager = makeStory();
    ASSERT_EQ(5u, manager->getStoryLevelCount());
    ASSERT_EQ(3u, manager->getFloorCount());
    EXPECT_EQ(0u, manager->getFloorStart(0));
    EXPECT_EQ(3u, manager->getFloorStart(1));
    EXPECT_EQ(3u, manager->getFloorStart(2));
    EXPECT_EQ(5u, manager->getFloorStart(3));
    EXPECT_EQ(3u, manager->getFloorSize(0));
    EXPECT_EQ(0u, manager->getFloorSize(1));
    EXPECT_EQ(2u, manager->getFloorSize(2));
    EXPECT_EQ(0u, manager->getFloorSize(7));
    EXPECT_EQ(0, manager->getFloorOfLevel(2));
    EXPECT_EQ(2, manager->getFloorOfLevel(3));  // the empty floor is skipped
    EXPECT_EQ(2, manager->getFloorOfLevel(99));
    EXPECT_EQ("Delta", manager->getStoryLevel(3)->name);
    EXPECT_EQ(3, manager->getStoryLevel(3)->index);
    EXPECT_TRUE(manager->getStoryLevel(3)->supported);
    EXPECT_TRUE(manager->getStoryLevel(4)->path.empty());  // the file is missing
    EXPECT_EQ(nullptr, manager->getStoryLevel(5));
}

// With no path arrays at all, nothing is counted, level 0 has no floor (-1), and a start request
// fails without sending any event.
TEST_F(LevelCatalogueTest, NoFloorListMeansNoStory) {
    GlobalLevelManager manager;
    EXPECT_EQ(0u, manager.getStoryLevelCount());
    EXPECT_EQ(-1, manager.getFloorOfLevel(0));
    EXPECT_FALSE(manager.startStoryLevel(0));
    EXPECT_TRUE(recorder->log.empty());
}

// Each case rewrites h.fhm and reads it into a fresh outline. The defaults are "Untitled Level",
// "Puzzle" and an empty author.
TEST_F(LevelCatalogueTest, HeaderFields) {
    addPathArrays("{level/supportedMapProfiles} 1 {ClockworkFloors}\n");
    struct Case {
        const char* text;
        const char* name;
        const char* category;
        const char* author;
        bool supported;
    } cases[] = {
        {"profileName: {ClockworkFloors}\nmapProperty: {Name} {Two Words}\nmapProperty: {Author} {Ann}\n"
         "mapProperty: {Category} {Tricky}\n",
         "Two Words", "Tricky", "Ann", true},
        // No Name: the defaults; no profile: unsupported.
        {"mapProperty: {Author} {Ann}\n", "Untitled Level", "Puzzle", "Ann", false},
        {"profileName: {OtherGame}\nmapProperty: {Name} {X}\n", "X", "Puzzle", "", false},
        // An unknown property skips its whole line, braces included.
        {"mapProperty: {Colour} {Name} {Wrong}\nmapProperty: {Name} {Right}\n", "Right", "Puzzle", "", false},
        // Comments skip their line; the first object ends the header.
        {"# mapProperty: {Name} {Commented}\nobj: 1 < >\nmapProperty: {Name} {Late}\n", "Untitled Level",
         "Puzzle", "", false},
    };
    for (const Case& c : cases) {
        LevelOutline outline(0);
        outline.readHeader(folder.write("h.fhm", c.text));
        EXPECT_EQ(c.name, outline.name) << c.text;
        EXPECT_EQ(c.category, outline.category) << c.text;
        EXPECT_EQ(c.author, outline.author) << c.text;
        EXPECT_EQ(c.supported, outline.supported) << c.text;
        EXPECT_EQ(folder.file("h.fhm"), outline.path);
    }
    // For a missing file the path stays empty and the name keeps its default.
    LevelOutline missing(3);
    missing.readHeader(folder.file("missing.fhm"));
    EXPECT_TRUE(missing.path.empty());
    EXPECT_EQ("Untitled Level", missing.name);
}

// Progress 0 opens only level 0. A refused start sends nothing.
TEST_F(LevelCatalogueTest, ProgressGatesStoryLevels) {
    std::unique_ptr<GlobalLevelManager> manager = makeStory();
    setProgress(0);
    EXPECT_FALSE(manager->startStoryLevel(1));
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_TRUE(manager->startStoryLevel(0));
    EXPECT_EQ(std::vector<std::string>{"start a.fhm"}, recorder->log);
    EXPECT_EQ("Alpha", manager->getCurrentOutline()->name);
}

// Level 1 is the one progress 1 points at. Finishing it raises progress to 2, sends trigger 5,
// then requests c.fhm, which is level 2.
TEST_F(LevelCatalogueTest, FinishingRaisesProgressOnlyForTheNextLevelInOrder) {
    std::unique_ptr<GlobalLevelManager> manager = makeStory();
    setProgress(1);
    ASSERT_TRUE(manager->startStoryLevel(1));
    recorder->log.clear();
    manager->levelFinished();
    EXPECT_EQ(2, manager->getProgress());
    EXPECT_EQ((std::vector<std::string>{"trigger 5", "start c.fhm"}), recorder->log);
    EXPECT_EQ(2u, manager->getCurrentStoryLevel());

    // Replaying an earlier level changes and saves nothing.
    setProgress(3);
    ASSERT_TRUE(manager->startStoryLevel(0));
    recorder->log.clear();
    manager->levelFinished();
    EXPECT_EQ(3, manager->getProgress());
    EXPECT_EQ(std::vector<std::string>{"start b.fhm"}, recorder->log);
}

// Finishing level 3 raises progress to 4. Level 4 has no path, so the log shows trigger 3 instead
// of a start request.
TEST_F(LevelCatalogueTest, MissingNextLevelReturnsToTheMenu) {
    std::unique_ptr<GlobalLevelManager> manager = makeStory();
    setProgress(3);
    ASSERT_TRUE(manager->startStoryLevel(3));
    recorder->log.clear();
    manager->levelFinished();
    EXPECT_EQ(4, manager->getProgress());
    EXPECT_EQ((std::vector<std::string>{"trigger 5", "trigger 3"}), recorder->log);
    EXPECT_FALSE(manager->startStoryLevel(4));
}

// With a one-level story, finishing that level raises progress to 1 and requests main menu page 6
// instead of another level.
TEST_F(LevelCatalogueTest, FinishingTheLastLevelShowsTheEndSequence) {
    const std::string a = folder.write("a.fhm", level("Alpha"));
    addPathArrays("{level/storyFloorPaths} 1 {level/floor0}\n{level/floor0} 1 {" + a + "}\n");
    GlobalLevelManager manager;
    setProgress(0);
    ASSERT_TRUE(manager.startStoryLevel(0));
    recorder->log.clear();
    manager.levelFinished();
    EXPECT_EQ(1, manager.getProgress());
    EXPECT_EQ((std::vector<std::string>{"trigger 5", "page 6"}), recorder->log);
}

// A custom level is read through the same LevelOutline header path. Finishing it leaves progress
// at 0 and sends only trigger 3.
TEST_F(LevelCatalogueTest, CustomLevelsNeverChangeProgress) {
    std::unique_ptr<GlobalLevelManager> manager = makeStory();
    setProgress(0);
    LevelOutline outline(0);
    outline.readHeader(folder.write("custom.fhm", level("Mine")));
    manager->startCustomLevel(outline);
    EXPECT_TRUE(manager->isCustomLevelActive());
    EXPECT_EQ("Mine", manager->getCurrentOutline()->name);
    recorder->log.clear();
    manager->levelFinished();
    EXPECT_EQ(0, manager->getProgress());
    EXPECT_EQ(std::vector<std::string>{"trigger 3"}, recorder->log);
}

// CAPS.FHM and old.fhm.bak are missing from the result, so only names ending in lowercase ".fhm"
// are read. The results sort by author, category, name, then file name, and a.fhm comes before
// b.fhm when both are "Zed". deep.fhm appears once even though the loop link leads back to it.
TEST_F(LevelCatalogueTest, ScanFindsLevelFilesDeepInOrderAndSurvivesLinkLoops) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = folder.path / "levels";
    fs::create_directories(root / "one" / "two" / "three", ec);
    folder.write("levels/one/two/three/deep.fhm",
                 "mapProperty: {Name} {Deep}\nmapProperty: {Author} {Bea}\n");
    folder.write("levels/b.fhm", "mapProperty: {Name} {Zed}\nmapProperty: {Author} {Al}\n");
    folder.write("levels/a.fhm", "mapProperty: {Name} {Zed}\nmapProperty: {Author} {Al}\n");
    folder.write("levels/one/c.fhm", "mapProperty: {Author} {Al}\nmapProperty: {Category} {Action}\n");
    folder.write("levels/CAPS.FHM", level("Caps"));
    folder.write("levels/old.fhm.bak", level("Backup"));
    // This link points levels/one/loop back at levels. The assertion stops the test if the link
    // cannot be made.
    fs::create_directory_symlink(root, root / "one" / "loop", ec);
    ASSERT_FALSE(ec);

    GlobalLevelManager manager;
    manager.setUserLevelDirectory(root.string());
    manager.scanLevelDirectory(GlobalLevelManager::userSource);
    std::vector<std::string> found;
    Iterator::Iterator<LevelOutline> levels = manager.getCustomLevels(GlobalLevelManager::userSource);
    while (levels.hasNext()) {
        LevelOutline outline = levels.next();
        found.push_back(outline.author + "/" + outline.category + "/" + outline.name + "/" +
                        fs::path(outline.path).filename().string());
    }
    EXPECT_EQ((std::vector<std::string>{"Al/Action/Untitled Level/c.fhm", "Al/Puzzle/Zed/a.fhm",
                                        "Al/Puzzle/Zed/b.fhm", "Bea/Puzzle/Deep/deep.fhm"}),
              found);

    // An unset extra directory gives an empty list, and a rescan replaces the set.
    manager.scanLevelDirectory(GlobalLevelManager::extraSource);
    EXPECT_FALSE(manager.getCustomLevels(GlobalLevelManager::extraSource).hasNext());
    manager.setUserLevelDirectory((root / "one" / "two").string());
    manager.scanLevelDirectory(GlobalLevelManager::userSource);
    levels = manager.getCustomLevels(GlobalLevelManager::userSource);
    ASSERT_TRUE(levels.hasNext());
    EXPECT_EQ("Deep", levels.next().name);
    EXPECT_FALSE(levels.hasNext());
}

// Four files are scanned. Refused files are still returned, each carrying a refusal label.
TEST_F(LevelCatalogueTest, RefusedLevelsAreListedWithTheirReasonAndToldOnStderr) {
    namespace fs = std::filesystem;
    addPathArrays("{level/supportedMapProfiles} 1 {ClockworkFloors}\n");
    std::error_code ec;
    fs::create_directories(folder.path / "levels", ec);
    // 4 KB of noise, as a stranger's broken download would be.
    std::string noise(4096, '\0');
    // A fixed seed makes the noise the same on every run. Each byte is the top 8 bits of the
    // generator's next state.
    std::uint32_t seed = 7;
    for (char& c : noise) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 24);
    }
    folder.write("levels/noise.fhm", noise);
    folder.write("levels/other.fhm", "profileName: {OtherGame}\nmapProperty: {Name} {Other}\n");
    folder.write("levels/good.fhm", level("Good"));
    // A valid header padded past the size limit.
    {
        std::ofstream big(folder.file("levels/big.fhm"), std::ios::binary);
        big << level("Big");
        // Writing after seeking past the end makes the file maxFileBytes + 1 bytes long. The
        // stderr line below expects that size.
        big.seekp(static_cast<std::streamoff>(Map::LevelLimits::maxFileBytes));
        big << '\n';
    }

    GlobalLevelManager manager;
    manager.setUserLevelDirectory((folder.path / "levels").string());
    ::testing::internal::CaptureStderr();
    manager.scanLevelDirectory(GlobalLevelManager::userSource);
    const std::string told = ::testing::internal::GetCapturedStderr();

    std::map<std::string, LevelOutline> byFile;
    Iterator::Iterator<LevelOutline> levels = manager.getCustomLevels(GlobalLevelManager::userSource);
    while (levels.hasNext()) {
        const LevelOutline outline = levels.next();
        byFile[fs::path(outline.path).filename().string()] = outline;
    }
    // Four entries means no file was dropped for being refused.
    ASSERT_EQ(4u, byFile.size());
    EXPECT_EQ(LevelOutline::notRefused, byFile["good.fhm"].refusal);
    EXPECT_EQ("", byFile["good.fhm"].getRefusalLabel());
    EXPECT_EQ("Not a Level", byFile["noise.fhm"].getRefusalLabel());
    EXPECT_EQ("Incompatible Version", byFile["other.fhm"].getRefusalLabel());
    EXPECT_EQ("Too Large", byFile["big.fhm"].getRefusalLabel());

    // One line per refused file, naming it and the reason; none for the good one.
    const std::string dir = (folder.path / "levels").string() + "/";
    // Each message starts with the file's full path, then a colon, then the reason.
    EXPECT_NE(std::string::npos, told.find(dir + "noise.fhm: no \"profileName:\" in its header")) << told;
    EXPECT_NE(std::string::npos, told.find(dir + "other.fhm: made for the map profile {OtherGame}")) << told;
    EXPECT_NE(std::string::npos, told.find(dir + "big.fhm: " + std::to_string(Map::LevelLimits::maxFileBytes + 1) +
                                           " bytes, more than a level may hold"))
        << told;
    EXPECT_EQ(std::string::npos, told.find("good.fhm")) << told;
}

}  // namespace
