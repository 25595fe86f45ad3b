#pragma once

// A test that runs in data/ with the game's own config.ini, as the player's
// launcher does, with HOME (and XDG_CONFIG_HOME) in a fresh temporary folder
// so that every user directory the game makes lands there. Test processes run
// in parallel, so the folder name holds the process id.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class GameFolderTest : public ::testing::Test {
protected:
    // homePrefix names the temporary home folder of this kind of test.
    explicit GameFolderTest(const std::string& homePrefix) : homePrefix(homePrefix) {}

    void SetUp() override {
        previousDirectory = std::filesystem::current_path().string();
        const char* oldHome = std::getenv("HOME");
        savedHome = oldHome ? oldHome : "";
        home = (std::filesystem::temp_directory_path() / (homePrefix + "-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        ASSERT_EQ(0, chdir(PROJECT_DATA_DIR));
    }

    void TearDown() override {
        if (chdir(previousDirectory.c_str()) != 0) ADD_FAILURE();
        setenv("HOME", savedHome.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(home);
    }

    std::string home;

private:
    std::string homePrefix;
    std::string previousDirectory;
    std::string savedHome;
};
