/*
 * Tests the game's user files and the main loop's file handling with no window, sound or real
 * home. Each fixture test installs fresh process-wide settings, event and resource instances and
 * points every user directory into a folder of its own under the temp directory. UserFiles works
 * out its directories from those settings when setUpUserDirectories runs, so each test calls it
 * before it asks for paths, loads or saves. Which settings reach a preference file depends on key
 * lists registered as path-array resources. The last tests cover how setting lookups are counted
 * and read once per period.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "game/shell/Screenshots.h"
#include "game/shell/SettingAccessStats.h"
#include "game/shell/TWMainLoop.h"
#include "game/shell/UserFiles.h"

using namespace Project;
using TWGame::Screenshots;
using TWGame::TWMainLoop;
using TWGame::UserFiles;

namespace {

// The application's user files and the loop's file handling without a
// window: settings, the key lists and a temporary folder for every user
// directory.
class TWMainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, and whatever an earlier run of that test
        // left there is removed first, so the existence checks below start from nothing.
        root = (std::filesystem::temp_directory_path() /
                ("twmainloop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                   .string();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        settings = std::make_shared<Setting::SettingManager>("no-such-config.ini");
        // setInstance makes these the instances that UserFiles, TWMainLoop and
        // Setting::findSetting reach, so each test sees only the values set here.
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);

        set("file.useDocumentsDirectory", "0");
        set("save.userFileDirectory", root + "/user/files");
        set("file.screenshotDirectory", root + "/shots");
        set("save.globalPreferencePath", "global.ini");
        set("save.preferencePath", "slot.ini");
        set("save.lastPreferencePath", "slot.ini");
        set("save.inputMappingPath", "mapping.ini");
    }

    void TearDown() override { std::filesystem::remove_all(root); }

    void set(const std::string& key, const std::string& text) { settings->set(key, Setting::SettingValue(text)); }

    // Registers a named list of setting keys as a path-array resource; the preference savers write
    // only keys that such a list names and that have been set.
    void addKeyList(const std::string& name, std::initializer_list<const char*> keys) {
        auto list = std::make_shared<Resource::ResourcePathArray>(name);
        for (const char* key : keys) list->add(key);
        resources->getResourceMap(Resource::pathArrayType)->add(list, false);
    }

    static std::string readAll(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string root;
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
};

TEST_F(TWMainLoopTest, DirectoriesFollowTheSettingsOrTheDocumentsFolder) {
    set("file.replayDirectory", "replays");
    UserFiles files;
    files.setUpUserDirectories();
    // With the documents folder off there is no base directory, and the replay directory is the
    // setting's text as it stands, still relative.
    EXPECT_EQ("", files.getBaseDirectory());
    EXPECT_EQ(root + "/user/files", files.getUserFileDirectory());
    EXPECT_EQ("replays", files.getReplayDirectory());

    // HOME and XDG_CONFIG_HOME are saved here and restored at the end of the test, because setenv
    // changes them for the whole process.
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    std::string savedConfig = oldConfig ? oldConfig : "";
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/.config").c_str(), 1);
    set("file.useDocumentsDirectory", "1");
    set("file.gameDocsDirectory", "Game/");
    files.setUpUserDirectories();
    // With the documents folder on, the base is HOME + "/Documents/" + gameDocsDirectory, here
    // root/Documents/Game/, and the replay setting "replays" is appended to it.
    EXPECT_EQ(root + "/Documents/Game/", files.getBaseDirectory());
    EXPECT_EQ(root + "/Documents/Game/replays", files.getReplayDirectory());

    // Without HOME the documents folder is unknown: no user directory at
    // all (the plain settings would point into the game's data folder), no
    // file written, and the player is told once.
    unsetenv("HOME");
    set("save.progress", "1");
    addKeyList("setting/preferenceSaveKeys", {"save.progress"});
    ::testing::internal::CaptureStderr();
    files.setUpUserDirectories();
    files.createUserFileDirectory();
    files.savePreferences();
    const bool screenshot = Screenshots::saveScreenshot(files);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(files.canWriteUserFiles());
    EXPECT_FALSE(screenshot);
    EXPECT_EQ("", files.getReplayDirectory());
    EXPECT_EQ("", files.getUserFileDirectory());
    EXPECT_EQ("", files.getScreenshotDirectory());
    EXPECT_EQ("", files.getUserLevelDirectory());
    std::string path;
    EXPECT_FALSE(files.userFilePath("save.preferencePath", path));
    // "slot.ini" is relative to the working directory, so this checks that the refused save did
    // not fall back to writing there.
    EXPECT_FALSE(std::filesystem::exists("slot.ini"));
    // Four calls ran without HOME, yet the missing home is reported in exactly one line.
    EXPECT_EQ(1, std::count(told.begin(), told.end(), '\n')) << told;
    EXPECT_NE(std::string::npos, told.find("HOME is not set")) << told;
    setenv("HOME", savedHome.c_str(), 1);
    if (oldConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

TEST_F(TWMainLoopTest, OnlyBareFileNamesNameUserFiles) {
    UserFiles files;
    files.setUpUserDirectories();
    struct Case { const char* name; bool accepted; };
    for (Case c : {Case{"filePreferences1.ini", true}, Case{"", false}, Case{".", false}, Case{"..", false},
                   Case{"../escape.ini", false}, Case{"/etc/passwd", false}, Case{"sub/file.ini", false},
                   Case{"sub\\file.ini", false}}) {
        set("save.preferencePath", c.name);
        // The path starts as "unchanged" so the test can see that a refused name leaves the output
        // untouched.
        std::string path = "unchanged";
        EXPECT_EQ(c.accepted, files.userFilePath("save.preferencePath", path)) << c.name;
        EXPECT_EQ(c.accepted ? root + "/user/files/" + c.name : std::string("unchanged"), path) << c.name;
    }
}

TEST_F(TWMainLoopTest, PreferenceFilesHoldTheListedSetKeysInKeyOrder) {
    addKeyList("setting/preferenceSaveKeys", {"zeta.value", "alpha.name", "never.set", "mid.number"});
    set("zeta.value", "3");
    set("alpha.name", "two words");
    set("mid.number", "0.5");
    UserFiles files;
    files.setUpUserDirectories();
    // The user-file directory does not exist yet: it is made on the way.
    files.savePreferences();
    // The keys come out sorted, so alpha comes before mid and zeta. never.set is in the list but
    // was never set, so it is left out. Text with a space is written in braces, while numbers are
    // written bare.
    EXPECT_EQ("alpha.name = {two words}\nmid.number = 0.5\nzeta.value = 3\n", readAll(root + "/user/files/slot.ini"));

    // Without the global key list nothing is written, not even an empty file.
    files.saveGlobalPreferences();
    EXPECT_FALSE(std::filesystem::exists(root + "/user/files/global.ini"));
}

TEST_F(TWMainLoopTest, ASlotFileCannotRedirectTheGamesWrites) {
    addKeyList("setting/preferenceSaveKeys", {"save.preferencePath", "save.progress"});
    std::filesystem::create_directories(root + "/user/files");
    // The slot file tries to change save.preferencePath to a path that climbs out of the folder.
    // The load still takes save.progress = 4, but the later save must not write to either parent
    // folder.
    std::ofstream(root + "/user/files/slot.ini") << "save.preferencePath = {../../outside.ini}\nsave.progress = 4\n";
    UserFiles files;
    files.setUpUserDirectories();
    files.loadPreferences();
    EXPECT_EQ(4, settings->get("save.progress").getInt());
    files.savePreferences();
    EXPECT_FALSE(std::filesystem::exists(root + "/outside.ini"));
    EXPECT_FALSE(std::filesystem::exists(root + "/user/outside.ini"));
}

TEST_F(TWMainLoopTest, GlobalPreferencesLoadAndPickTheLastSlot) {
    std::filesystem::create_directories(root + "/user/files");
    std::ofstream(root + "/user/files/global.ini") << "save.lastPreferencePath = {filePreferences2.ini}\ndisplay.width = 1280\n";
    UserFiles files;
    files.setUpUserDirectories();
    // Besides loading display.width, loading the global file copies its save.lastPreferencePath
    // into save.preferencePath, which picks the last slot.
    files.loadGlobalPreferences();
    EXPECT_EQ(1280, settings->get("display.width").getInt());
    EXPECT_EQ("filePreferences2.ini", settings->get("save.preferencePath").getString());
}

TEST_F(TWMainLoopTest, QuittingSavesOnce) {
    addKeyList("setting/globalPreferenceSaveKeys", {"display.width"});
    set("display.width", "1024");
    TWMainLoop loop;
    loop.getUserFiles().setUpUserDirectories();
    EXPECT_FALSE(loop.isDone());
    loop.quit();
    EXPECT_TRUE(loop.isDone());
    const std::string global = root + "/user/files/global.ini";
    ASSERT_TRUE(std::filesystem::exists(global));
    // The file written by the first quit is removed. Neither the quit trigger nor a second quit
    // may write it again.
    std::filesystem::remove(global);
    Event::GlobalEventHandler::getInstance()->dispatchTrigger(Event::QuitTrigger);
    loop.quit();
    EXPECT_FALSE(std::filesystem::exists(global));
}

TEST_F(TWMainLoopTest, UnusableDirectoriesSkipTheirStep) {
    // A plain file where a folder is expected makes both the user-file and the screenshot
    // directories impossible to create.
    std::ofstream(root + "/plain-file") << "x";
    set("save.userFileDirectory", root + "/plain-file/files");
    set("file.screenshotDirectory", root + "/plain-file/shots");
    addKeyList("setting/preferenceSaveKeys", {"save.progress"});
    set("save.progress", "1");
    UserFiles files;
    files.setUpUserDirectories();
    ::testing::internal::CaptureStderr();
    files.createUserFileDirectory();
    files.savePreferences();
    EXPECT_FALSE(Screenshots::saveScreenshot(files));
    const std::string told = ::testing::internal::GetCapturedStderr();
    // The skipped steps left the blocking plain file in place rather than replacing it with a
    // folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(root + "/plain-file"));
    // Said once, naming the folder.
    EXPECT_FALSE(files.canWriteUserFiles());
    EXPECT_EQ(1, std::count(told.begin(), told.end(), '\n')) << told;
    EXPECT_NE(std::string::npos, told.find(root + "/plain-file/files")) << told;
}

TEST_F(TWMainLoopTest, NoScreenshotOnceAllThousandNamesAreTaken) {
    std::filesystem::create_directories(root + "/shots");
    // Creates the names 0.bmp to 999.bmp, every name the screenshot numbering can use.
    for (int n = 0; n < 1000; ++n) std::ofstream(root + "/shots/" + std::to_string(n) + ".bmp");
    UserFiles files;
    files.setUpUserDirectories();
    EXPECT_FALSE(Screenshots::saveScreenshot(files));
    EXPECT_FALSE(std::filesystem::exists(root + "/shots/1000.bmp"));
}

// The settings manager counts every lookup into the loop's statistics; the
// debug display reads the total once a second and starts it again, while
// the counts per key last for the run.
TEST_F(TWMainLoopTest, SettingLookupsAreCountedAndReadOnceASecond) {
    std::unique_ptr<TWMainLoop> loop(new TWMainLoop());
    const TWWeapon::SettingAccessStats* stats = loop->getSettingAccessStats();
    ASSERT_NE(nullptr, stats);
    // The read at 1000 starts the period. At 1999, 999 later, nothing is read yet. At 2000 the
    // total of 3 becomes the last reading and is reset to 0, while the per-key counts stay.
    loop->readSettingLookups(Timing::Time(1000));
    Setting::findSetting("render.drawBGLights");
    Setting::findSetting("render.drawBGLights");
    // A lookup of a key that does not exist is still counted, under its own name.
    settings->get("no.such.key");
    EXPECT_EQ(3u, stats->getTotalCount());
    EXPECT_EQ(2u, stats->getCount("render.drawBGLights"));
    EXPECT_EQ(1u, stats->getCount("no.such.key"));

    loop->readSettingLookups(Timing::Time(1999));  // not a second yet
    EXPECT_EQ(0u, loop->getSettingLookupsLastSecond());
    loop->readSettingLookups(Timing::Time(2000));
    EXPECT_EQ(3u, loop->getSettingLookupsLastSecond());
    EXPECT_EQ(0u, stats->getTotalCount());
    EXPECT_EQ(2u, stats->getCount("render.drawBGLights"));

    // Once the loop is gone the settings count nothing into it.
    loop.reset();
    // This lookup runs after the loop and its statistics are destroyed; the test expects it to
    // return without counting into them.
    Setting::findSetting("render.drawBGLights");
}

TEST(SettingAccessStats, AddingStartsANewKeyAtNAndResetClearsOnlyTheTotal) {
    TWWeapon::SettingAccessStats stats;
    // addCount adds n to a key, and a new key starts at n: "a" reaches 7. "b" with 0 still becomes
    // a key, so the key count is 2. countLookup adds only to the total, and an unknown key reads
    // 0.
    stats.addCount("a", 5);
    stats.addCount("a", 2);
    stats.addCount("b", 0);
    stats.countLookup();
    EXPECT_EQ(7u, stats.getCount("a"));
    EXPECT_EQ(2u, stats.getKeyCount());
    EXPECT_EQ(0u, stats.getCount("c"));
    EXPECT_EQ(1u, stats.getTotalCount());
    // resetCount clears only the total; the per-key counts, such as "a" at 7, last.
    stats.resetCount();
    EXPECT_EQ(0u, stats.getTotalCount());
    EXPECT_EQ(7u, stats.getCount("a"));
}

}  // namespace
