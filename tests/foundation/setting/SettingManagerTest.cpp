/*
 * Tests SettingManager from outside. It reads key = value lines from the ini path given at
 * construction, and loadFile reads later files over the loaded values. It hands out SettingHandle
 * objects that share the stored value with the manager. The cases show four things: a missing file
 * or an empty path gives no keys and prints nothing; loadFile and set reach handles taken earlier;
 * set does not reach handles taken before the key existed; a handle keeps its value after the
 * manager and the global instance are released.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SettingTestFiles.h"
#include "foundation/setting/SettingManager.h"

using namespace Project::Setting;
using SettingTest::ScratchFolder;

namespace {

TEST(SettingManager, MissingConfigurationLeavesCallSiteDefaults) {
    ScratchFolder folder;
    ::testing::internal::CaptureStderr();
    SettingManager manager(folder.file("config.ini"));
    SettingManager unnamed("");  // defaults only, as benchmarks and tests make it
    // Capturing started before both constructions, so neither a missing file nor an empty path may
    // write anything to stderr.
    EXPECT_EQ("", ::testing::internal::GetCapturedStderr());
    EXPECT_FALSE(unnamed.has("world.timeScale"));
    EXPECT_FALSE(manager.has("world.timeScale"));
    EXPECT_DOUBLE_EQ(manager.get("world.timeScale").getDoubleOr(1.0), 1.0);
    EXPECT_EQ(manager.get("world.maxTimestepsPerFrame").getIntOr(5), 5);
    // Without a default, an absent key reads as 0 for numbers, false for booleans and an empty
    // string for text.
    EXPECT_EQ(manager.get("world.maxTimestepsPerFrame").getInt(), 0);
    EXPECT_FALSE(manager.get("game.enableSettingReload").getBool());
    EXPECT_EQ(manager.get("windowTitle").getString(), "");
}

TEST(SettingManager, PreferenceFilesOverrideInPlace) {
    ScratchFolder folder;
    SettingManager manager(folder.write("config.ini",
                                        "display.width = 800\n"
                                        "display.height = 600\n"
                                        "windowTitle = {The Game}\n"));
    SettingHandle width = manager.get("display.width");
    SettingHandle height = manager.get("display.height");
    EXPECT_EQ(width.getInt(), 800);

    // loadFile returns true on success and updates the value behind the handle taken before it.
    // Keys the new file does not name, such as display.height, keep their earlier values.
    EXPECT_TRUE(manager.loadFile(folder.write("prefs.ini", "display.width = 1024\n")));
    EXPECT_EQ(width.getInt(), 1024);
    EXPECT_EQ(height.getInt(), 600);
    // Braces around a value in the file are not part of the text that is read back.
    EXPECT_EQ(manager.get("windowTitle").getString(), "The Game");

    // A missing file makes loadFile return false and leaves the loaded value untouched.
    EXPECT_FALSE(manager.loadFile(folder.file("absent.ini")));
    EXPECT_EQ(width.getInt(), 1024);
}

TEST(SettingManager, SetReachesHandlesOfPresentKeysOnly) {
    ScratchFolder folder;
    SettingManager manager(folder.write("config.ini", "audio.volume.music = 0.5\n"));
    SettingHandle volume = manager.get("audio.volume.music");
    // The key is absent here, so this handle is not tied to the entry that set creates later.
    SettingHandle early = manager.get("save.preferencePath");

    manager.set("audio.volume.music", SettingValue(0.25));
    manager.set("save.preferencePath", SettingValue(std::string("filePreferences1.ini")));

    EXPECT_FLOAT_EQ(volume.getFloat(), 0.25f);
    // The early handle stays unset even though the key now exists; only a fresh get sees the new
    // value.
    EXPECT_FALSE(early.isSet());
    EXPECT_TRUE(manager.has("save.preferencePath"));
    EXPECT_EQ(manager.get("save.preferencePath").getString(), "filePreferences1.ini");
}

TEST(SettingManager, HandlesOutliveTheManager) {
    ScratchFolder folder;
    auto manager = std::make_shared<SettingManager>(folder.write("config.ini", "brick.lifetime = 3\n"));
    // The global instance does not keep the manager alive: once the test's pointer is reset,
    // getInstance returns null.
    SettingManager::setInstance(manager);
    SettingHandle lifetime = SettingManager::getInstance()->get("brick.lifetime");
    manager.reset();
    EXPECT_EQ(SettingManager::getInstance(), nullptr);
    // The handle's shared value outlives the manager that produced it.
    EXPECT_EQ(lifetime.getInt(), 3);
}

}  // namespace
