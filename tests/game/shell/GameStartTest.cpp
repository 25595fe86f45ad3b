// The game started as a player starts it: from a folder, with or without a
// display and a home. A start that cannot go on says why in one line on
// stderr and exits with a failure status; the game never writes its user
// files into its own data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string errors;

    int lineCount() const { return static_cast<int>(std::count(errors.begin(), errors.end(), '\n')); }
};

class GameStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("game-start-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "empty");
        fs::create_directories(root / "home");
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs the executable in directory with the environment changes given
    // to env(1) (no standard input, standard output discarded).
    GameRun run(const fs::path& executable, const fs::path& directory, const std::string& environment) const {
        const fs::path errors = root / "stderr.txt";
        // Leaks of SDL's failed start are not this test's business.
        const std::string command = "cd '" + directory.string() + "' && env " + environment +
                                    " ASAN_OPTIONS=detect_leaks=0 '" + executable.string() +
                                    "' </dev/null >/dev/null 2>'" + errors.string() + "'";
        GameRun result;
        const int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(errors);
        result.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return result;
    }

    std::string home() const { return "HOME='" + (root / "home").string() + "' XDG_CONFIG_HOME='" + (root / "home/.config").string() + "'"; }

    fs::path root;
};

TEST_F(GameStartTest, WithoutADataFolderItSaysSoAndFails) {
    // A copy of the game far from any data folder, started from an empty one.
    fs::create_directories(root / "bin");
    const fs::path copy = root / "bin" / "game";
    std::error_code error;
    fs::create_hard_link(PROJECT_GAME_EXECUTABLE, copy, error);
    if (error) fs::copy_file(PROJECT_GAME_EXECUTABLE, copy);
    const GameRun result = run(copy, root / "empty", home());
    EXPECT_EQ(1, result.status);
    EXPECT_EQ(1, result.lineCount()) << result.errors;
    EXPECT_NE(std::string::npos, result.errors.find("config.ini")) << result.errors;
}

TEST_F(GameStartTest, WithoutADisplayItSaysSoAndFails) {
    // The data folder is found beside the executable, whatever the working
    // directory; then SDL finds no display.
    const GameRun result = run(PROJECT_GAME_EXECUTABLE, root / "empty", "-u DISPLAY SDL_VIDEODRIVER=x11 " + home());
    EXPECT_EQ(1, result.status);
    EXPECT_EQ(1, result.lineCount()) << result.errors;
    EXPECT_NE(std::string::npos, result.errors.find("SDL")) << result.errors;
    EXPECT_TRUE(fs::is_directory(root / "home/Documents/ClockworkFloors/save"));
}

TEST_F(GameStartTest, WithoutHomeNothingIsWrittenIntoTheDataFolder) {
    const fs::path dataSave = fs::path(PROJECT_DATA_DIR) / "save";
    ASSERT_FALSE(fs::exists(dataSave));
    const GameRun result = run(PROJECT_GAME_EXECUTABLE, root / "empty", "-u HOME -u DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(1, result.status);
    EXPECT_EQ(2, result.lineCount()) << result.errors;
    EXPECT_NE(std::string::npos, result.errors.find("HOME is not set")) << result.errors;
    EXPECT_FALSE(fs::exists(dataSave));
    EXPECT_TRUE(fs::is_empty(root / "empty"));
}

}  // namespace
