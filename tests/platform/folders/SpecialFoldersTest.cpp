/*
 * Checks getSpecialFolderPath against a fake home: folder 0 comes from the XDG_DOCUMENTS_DIR entry
 * of user-dirs.dirs under XDG_CONFIG_HOME, or else under $HOME/.config, and falls back to
 * $HOME/Documents; folder 1 falls back to $HOME/Desktop; folder 2 is refused. SetUp saves HOME and
 * XDG_CONFIG_HOME before it points HOME at a fresh temporary folder, and TearDown puts both back
 * and deletes that folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SpecialFolders.h"

using Project::Platform::getSpecialFolderPath;

namespace {

// A fake home with its own config folder; the environment is restored after
// each test.
class SpecialFoldersTest : public ::testing::Test {
protected:
    // The values are saved before setenv; saving afterwards would make TearDown restore the fake
    // home.
    void SetUp() override {
        save("HOME", savedHome, hadHome);
        save("XDG_CONFIG_HOME", savedConfig, hadConfig);
        // The folder is named after the test so tests never share it, and it is emptied first in
        // case an earlier run left files.
        home = (std::filesystem::temp_directory_path() /
                ("special-folders-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                   .string();
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home + "/.config");
        setenv("HOME", home.c_str(), 1);
        // With the variable unset, the default $HOME/.config is the one read unless a test sets
        // it.
        unsetenv("XDG_CONFIG_HOME");
    }

    void TearDown() override {
        restore("HOME", savedHome, hadHome);
        restore("XDG_CONFIG_HOME", savedConfig, hadConfig);
        std::filesystem::remove_all(home);
    }

    void writeUserDirs(const std::string& folder, const std::string& text) {
        std::filesystem::create_directories(folder);
        // The file is overwritten, so each case in the loop sees only its own text.
        std::ofstream(folder + "/user-dirs.dirs") << text;
    }

    std::string documents() {
        // The "unchanged" value shows whether the call wrote anything; a false return fails the
        // test.
        std::string path = "unchanged";
        EXPECT_TRUE(getSpecialFolderPath(0, path));
        return path;
    }

    static void save(const char* name, std::string& value, bool& had) {
        const char* current = std::getenv(name);
        had = current != nullptr;
        // `had` tells an unset variable from an empty one, which restore needs.
        value = current ? current : "";
    }
    static void restore(const char* name, const std::string& value, bool had) {
        if (had) {
            setenv(name, value.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::string home;
    std::string savedHome, savedConfig;
    bool hadHome = false, hadConfig = false;
};

TEST_F(SpecialFoldersTest, ReadsTheUserDirsEntry) {
    struct Case { const char* line; std::string expected; };
    // $HOME and ${HOME} both expand, a trailing slash is dropped, comment lines are skipped, and
    // of two entries the later one wins.
    for (const Case& c : {
             Case{"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", home + "/Docs"},
             Case{"XDG_DOCUMENTS_DIR=\"${HOME}/My Files/\"\n", home + "/My Files"},
             Case{"# comment\nXDG_DOCUMENTS_DIR=\"/srv/papers\"\n", "/srv/papers"},
             Case{"XDG_DOCUMENTS_DIR=\"/a\"\nXDG_DOCUMENTS_DIR=\"/b\"\n", "/b"},
             // Not absolute after expansion, or no value: the fallback.
             Case{"XDG_DOCUMENTS_DIR=\"Docs\"\n", home + "/Documents"},
             Case{"XDG_DOCUMENTS_DIR=\"$(rm -rf ~)\"\n", home + "/Documents"},
             Case{"XDG_DOCUMENTS_DIR=\"$HOME\n", home + "/Documents"},
             Case{"XDG_DESKTOP_DIR=\"$HOME/Desk\"\n", home + "/Documents"},
         }) {
        writeUserDirs(home + "/.config", c.line);
        EXPECT_EQ(c.expected, documents()) << c.line;
    }
}

TEST_F(SpecialFoldersTest, FallsBackToHomeDocumentsWithoutTheFile) {
    EXPECT_EQ(home + "/Documents", documents());
    std::string desktop;
    ASSERT_TRUE(getSpecialFolderPath(1, desktop));
    EXPECT_EQ(home + "/Desktop", desktop);
}

TEST_F(SpecialFoldersTest, HonoursXdgConfigHome) {
    writeUserDirs(home + "/.config", "XDG_DOCUMENTS_DIR=\"$HOME/Wrong\"\n");
    // Both files exist; with XDG_CONFIG_HOME set, only the file under "other" counts.
    writeUserDirs(home + "/other", "XDG_DOCUMENTS_DIR=\"$HOME/Right\"\n");
    setenv("XDG_CONFIG_HOME", (home + "/other").c_str(), 1);
    EXPECT_EQ(home + "/Right", documents());
}

TEST_F(SpecialFoldersTest, FailsWithoutHomeOrForAnUnknownFolder) {
    std::string path = "unchanged";
    EXPECT_FALSE(getSpecialFolderPath(2, path));
    // Without HOME even folder 0 fails, and both failures leave the path as it was.
    unsetenv("HOME");
    EXPECT_FALSE(getSpecialFolderPath(0, path));
    EXPECT_EQ("unchanged", path);
}

}  // namespace
