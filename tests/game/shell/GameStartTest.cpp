// The game started as a player starts it: from a folder, with or without a
// display, a home and a sound card. A start that cannot go on says why in
// one line on stderr, writes nothing to stdout and exits with a failure
// status; without a sound card it says so in one line and plays. It starts
// every time on a display whose server resets between clients, and never
// writes its user files into its own data folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string errors;
    std::string output;

    int lineCount() const { return static_cast<int>(std::count(errors.begin(), errors.end(), '\n')); }
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// This process's environment with the changes: a value replaces or adds the
// variable, an empty value removes it.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.count(text.substr(0, text.find('=')))) result.push_back(text);
    }
    for (const auto& change : changes) {
        if (!change.second.empty()) result.push_back(change.first + "=" + change.second);
    }
    return result;
}

// A program run in the background from a folder, with no standard input
// and its output and errors in files.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const fs::path& directory,
            const std::vector<std::string>& environment, const fs::path& output, const fs::path& errors) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        // posix_spawn has no working directory of its own: the child takes
        // this process's, set for the moment of the spawn.
        const fs::path here = fs::current_path();
        fs::current_path(directory);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        fs::current_path(here);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return pid > 0; }
    pid_t getPid() const { return pid; }
    bool running() {
        if (pid <= 0) return false;
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) != pid) return true;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        pid = -1;
        return false;
    }
    // Sends the signal and waits for the exit; the exit status, or -1 when
    // the process was killed (by that signal or, past the limit, by SIGKILL).
    int stop(int signal, std::chrono::seconds limit) {
        if (pid > 0) kill(pid, signal);
        const auto end = std::chrono::steady_clock::now() + limit;
        while (running() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (running()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        return status;
    }

private:
    pid_t pid = -1;
    int status = -1;
};

// Whether the process catches SIGTERM: SDL sets its handler when its video
// starts, after which the signal is a quit request the game answers. (A
// window's title would not do: other tests open windows of the same title
// on the same display.)
bool catchesTerminate(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 7, "SigCgt:") != 0) continue;
        const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
        return (caught >> (SIGTERM - 1)) & 1u;
    }
    return false;
}

// A start under the sanitizers on a busy machine takes a while.
const std::chrono::seconds startLimit(180);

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
    // to env(1) (no standard input; what it writes is kept).
    GameRun run(const fs::path& executable, const fs::path& directory, const std::string& environment) const {
        const fs::path errors = root / "stderr.txt";
        // Leaks of SDL's failed start are not this test's business.
        const fs::path output = root / "stdout.txt";
        const std::string command = "cd '" + directory.string() + "' && env " + environment +
                                    " ASAN_OPTIONS=detect_leaks=0 '" + executable.string() + "' </dev/null >'" +
                                    output.string() + "' 2>'" + errors.string() + "'";
        GameRun result;
        const int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.errors = readAll(errors);
        result.output = readAll(output);
        return result;
    }

    std::string home() const { return "HOME='" + (root / "home").string() + "' XDG_CONFIG_HOME='" + (root / "home/.config").string() + "'"; }

    // Starts the game from data/ on the display with the environment changes
    // (on top of a scratch home and no standard input), waits until SDL
    // takes SIGTERM for a quit request, and then sends it, as the desktop
    // does at logout. The game answers it once it runs; the status is 0 only
    // when it started, ran and quit (a start that fails exits with 1), and
    // -1 when SDL never started within the limit.
    GameRun playAndQuit(const std::string& display, std::map<std::string, std::string> changes) const {
        changes["DISPLAY"] = display;
        changes["HOME"] = (root / "home").string();
        changes["XDG_CONFIG_HOME"] = (root / "home/.config").string();
        changes["ASAN_OPTIONS"] = "detect_leaks=0";
        GameRun result;
        Process game({PROJECT_GAME_EXECUTABLE}, PROJECT_DATA_DIR, environmentWith(changes), root / "stdout.txt",
                     root / "stderr.txt");
        if (!game.started()) return result;
        const auto end = std::chrono::steady_clock::now() + startLimit;
        bool listening = false;
        while (!listening && game.running() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            listening = catchesTerminate(game.getPid());
        }
        // Sent before SDL listens, the signal ends the game: status -1.
        result.status = game.stop(SIGTERM, startLimit);
        result.errors = readAll(root / "stderr.txt");
        result.output = readAll(root / "stdout.txt");
        return result;
    }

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
    // directory; then no display answers. Left to choose its video driver,
    // SDL would fall back to one that draws in the terminal: nothing may
    // reach stdout, and the line says which display was missing.
    struct Case {
        const char* environment;
        const char* says;
    };
    const Case cases[] = {
        {"-u DISPLAY -u SDL_VIDEODRIVER ", "DISPLAY is not set"},
        {"-u SDL_VIDEODRIVER DISPLAY=:987 ", "\":987\" does not answer"},
    };
    for (const Case& c : cases) {
        const GameRun result = run(PROJECT_GAME_EXECUTABLE, root / "empty", c.environment + home());
        EXPECT_EQ(1, result.status) << c.environment;
        EXPECT_EQ(1, result.lineCount()) << result.errors;
        EXPECT_NE(std::string::npos, result.errors.find("no display could be opened")) << result.errors;
        EXPECT_NE(std::string::npos, result.errors.find(c.says)) << result.errors;
        EXPECT_EQ("", result.output) << c.environment;
    }
    EXPECT_TRUE(fs::is_directory(root / "home/Documents/ClockworkFloors/save"));
}

TEST_F(GameStartTest, WithoutASoundCardItSaysSoInOneLineAndPlaysSilently) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "needs the test run's display";
    // OpenAL with no output it can open: none of its drivers is named.
    const GameRun result = playAndQuit(display, {{"ALSOFT_DRIVERS", "none"}, {"SDL_AUDIODRIVER", ""}});
    EXPECT_EQ(0, result.status) << result.errors;
    EXPECT_EQ(1, result.lineCount()) << result.errors;
    EXPECT_NE(std::string::npos, result.errors.find("game: playing without sound")) << result.errors;
    EXPECT_EQ("", result.output);
    // It ran to the end: quitting saved the preferences.
    EXPECT_TRUE(fs::exists(root / "home/Documents/ClockworkFloors/save/globalPreferences.ini"));
}

// Xvfb without -noreset resets whenever its last client leaves, as a plain X
// session does, and drops connections that come while it does. SDL opens the
// display, closes it and opens it again: before the game held a connection
// of its own through that, one start in six or so failed here. Every start
// must open its window.
TEST_F(GameStartTest, StartsEveryTimeOnADisplayThatResetsBetweenClients) {
    int pipeEnds[2];
    ASSERT_EQ(0, pipe(pipeEnds));
    const std::string fd = std::to_string(pipeEnds[1]);
    Process server({"/usr/bin/Xvfb", "-displayfd", fd, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, root,
                   environmentWith({}), root / "xvfb-out.txt", root / "xvfb-err.txt");
    close(pipeEnds[1]);
    ASSERT_TRUE(server.started());
    std::string number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeEnds[0]);
    ASSERT_FALSE(number.empty()) << readAll(root / "xvfb-err.txt");
    const std::string display = ":" + number;

    // Two starts in three were refused before the game kept a connection of
    // its own: six in a row that all start leave the fault no room.
    const int starts = 6;
    for (int i = 0; i < starts; ++i) {
        const GameRun result = playAndQuit(display, {{"ALSOFT_DRIVERS", "null"}, {"SDL_AUDIODRIVER", "dummy"}});
        EXPECT_EQ(0, result.status) << "start " << i << ": " << result.errors;
        EXPECT_EQ("", result.errors) << "start " << i;
    }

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
